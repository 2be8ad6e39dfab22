#pragma once

#include <QString>

// Texts the publisher core posts or shows itself.
struct Pub_MsgConst {
    // the online comment posted when a rendezvous wait starts
    static inline const QString WAITING = QStringLiteral("待ち合わせ中");
    // the system line added when the performer is moved into a premium two-shot
    static inline const QString MOVE_PREMIUM_COMMENT =
        QStringLiteral("プレミアム２ショットに移行しました。");

    // The end screen's text label, which quits like its exit button.
    static inline const QString END_VIEW_LABEL = QStringLiteral("アプリを終了する");

    // the exit confirmation's question while preparing and while waiting
    static inline const QString CONFIRM_EXIT_PREPARE = QStringLiteral("準備モードを終了しますか？");
    static inline const QString CONFIRM_EXIT_WAIT = QStringLiteral("待機を終了しますか？");
    // the duplicate-login notice
    static inline const QString ALREADY_LOGGED_IN_TITLE = QStringLiteral("重複ログイン");
    static inline const QString ALREADY_LOGGED_IN_MESSAGE =
        QStringLiteral("すでに入室しています。しばらく経ってから再度お試しください。");
    // the start-wait confirmation
    static inline const QString START_WAIT_HEADLINE = QStringLiteral("待機を開始します。");
    static inline const QString START_WAIT_NOTE =
        QStringLiteral("待機が始まると、お客様に映像が見えるようになります。");
    static inline const QString START_WAIT_AGREEMENT =
        QStringLiteral("上記の禁止事項及び利用規約に同意の上");
    // the prepare-mode explanation
    static inline const QString EXPLANE_PREPARE_TITLE = QStringLiteral("準備モードの説明");
    static inline const QString EXPLANE_PREPARE_NOW = QStringLiteral("現在は準備モードです。");
    static inline const QString EXPLANE_PREPARE_UNSEEN = QStringLiteral("現在は誰にもみられていません。");
    static inline const QString EXPLANE_PREPARE_CHECK =
        QStringLiteral("映像、マイク、スピーカーのチェック後、待機をスタートしてください。");
    static inline const QString EXPLANE_CHECK_POINTS = QStringLiteral("★チェックポイント");
    static inline const QString EXPLANE_ORIENTATION_HEAD = QStringLiteral("１ : 画面の向き");
    static inline const QString EXPLANE_ORIENTATION = QStringLiteral(
        "右上の設定(歯車アイコン）で、カメラや端末の向きを回転する事ができます。持ちやすい持ち方を決めて、正しい向きになるよう映像を回転させてください。");
    static inline const QString EXPLANE_CAMERA_HEAD = QStringLiteral("２ : カメラ");
    static inline const QString EXPLANE_CAMERA =
        QStringLiteral("左下のカメラボタンで、内側カメラ・外側カメラの切り替えができます。");
    static inline const QString EXPLANE_MIC_HEAD = QStringLiteral("３ : マイク音量");
    static inline const QString EXPLANE_MIC =
        QStringLiteral("話しかけて上部のインジケーターが反応するか確認してください。");
    static inline const QString EXPLANE_SPEAKER_HEAD = QStringLiteral("４ : スピーカー");
    static inline const QString EXPLANE_SPEAKER =
        QStringLiteral("スピーカー確認の♪ボタンを押して、音が聞こえればOKです。");

    // the notice of a step of the session that failed and can be tried again
    static inline const QString STEP_FAILED_TITLE = QStringLiteral("エラー");
    static inline const QString STEP_FAILED_DEVICE_SETTING =
        QStringLiteral("設定ファイルの取得に失敗しました。");
    static inline const QString STEP_FAILED_WAIT_INFO =
        QStringLiteral("待機情報の取得に失敗しました。");
    static inline const QString STEP_FAILED_CONNECT_INFO =
        QStringLiteral("接続情報の取得に失敗しました。");
};
