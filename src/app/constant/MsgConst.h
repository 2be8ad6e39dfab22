/*
 * Fixed texts in Japanese, apart from one English default and a colon, each a static inline
 * constant, so that the files including the header share one object per text.
 */
#pragma once

#include <QString>

// Texts of the one-to-one mode: the titles and messages its failures carry, the labels of the
// video chat screen and of the camera picker, and five texts it holds without showing them.
struct MsgConst {
    static inline const QString TITLE_FAILED_GET_CONNECT_INFO = QStringLiteral("接続エラー");
    // Says that the connection failed and asks the user to check the internet connection; the \n
    // puts the two sentences on separate lines.
    static inline const QString MSG_FAILED_GET_CONNECT_INFO =
        QStringLiteral("接続に失敗しました。\nインターネット環境を確認してください");
    static inline const QString TITLE_FAILED_FIND_CLIENT_INFO = QStringLiteral("アカウント未登録");
    // Asks the user to create an account before starting a chat; CheckLocalClientInfoCommand sends
    // it with the title above when neither memory nor store has a handle name.
    static inline const QString MSG_FAILED_FIND_CLIENT_INFO =
        QStringLiteral("アカウントを作成してからチャットを開始してください");
    // Reads "a server error occurred"; like the three registration, user list and offline titles
    // after it, it has no message constant of its own here.
    static inline const QString TITLE_FAILED_REQUEST_ADD_CLIENT_SERVER_ERROR =
        QStringLiteral("サーバーエラーが発生");
    static inline const QString TITLE_FAILED_REQUEST_REGISTER_ONLINE =
        QStringLiteral("オンライン登録失敗");
    static inline const QString TITLE_FAILED_REQUEST_ONLINE_USERS =
        QStringLiteral("オンラインユーザー取得失敗");
    static inline const QString TITLE_FAILED_REQUEST_OFFLINE = QStringLiteral("オフライン失敗");
    static inline const QString TITLE_FAILED_REQUEST_CHAT_CALL = QStringLiteral("呼出失敗");
    static inline const QString MSG_DENY_CHAT_CALL = QStringLiteral("リクエストが拒否されました。");
    static inline const QString MSG_CONNECT_ERROR = QStringLiteral("サーバー接続エラー");
    // The limit is written into the text, so a change to AppConst::REPORT_MAX_CHARACTERS (300)
    // needs the same change here.
    static inline const QString MSG_REPORT_MAX_CHARACTERS_LIMIT_OVER =
        QStringLiteral("300文字まで入力可能です");
    static inline const QString DEFAULT_CHAT_TEXT = QStringLiteral("Input text here...");
    static inline const QString MIC_ON = QStringLiteral("マイクON");
    static inline const QString MIC_OFF = QStringLiteral("マイクOFF");
    static inline const QString CAMERA_SELECT_PREFIX = QStringLiteral("カメラ");
    static inline const QString CAMERA_SELECT_PREFIX_COLON = QStringLiteral(":");

    // Held, not shown.
    static inline const QString CONNECT_FAILED = QStringLiteral(
        "サーバーから切断されました\n\nハンドル名の登録に失敗しました\n"
        "サーバーが混み合ってる可能性が有りますので。時間を置いてやり直してください");
    static inline const QString APP_INIT_FAILD =
        QStringLiteral("アプリケーション起動に失敗しました");
    static inline const QString COMMENT_CHAT_BUTTON =
        QStringLiteral("このユーザーをチャットに誘います");
    static inline const QString COMMENT_BLOCK_BUTTON =
        QStringLiteral("このユーザーを非表示になります");
    static inline const QString COMMENT_REPORT_BUTTON =
        QStringLiteral("このユーザーを運営に通報します");
};
