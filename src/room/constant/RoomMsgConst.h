/*
 * Keeps the Japanese popup, end screen and settings texts as ready QString constants, so both
 * rooms show the same wording.
 */
#pragma once

#include <QString>

// Texts both rooms' popups show.
struct RoomMsgConst {
    // The characters stand here unescaped, so the file must stay in UTF-8 and be compiled as such.
    static inline const QString CONFIRM_TITLE = QStringLiteral("確認");
    static inline const QString CONFIRM_EXIT_CHAT = QStringLiteral("チャットを終了しますか？");
    // the end screen's header
    static inline const QString END_VIEW_HEADER = QStringLiteral("チャットは終了しました");
    static inline const QString NEED_UPDATE_TITLE = QStringLiteral("アップデートがあります");
    static inline const QString NEED_UPDATE_MESSAGE =
        QStringLiteral("最新バージョンをインストールしてください。");

    // The camera balloons and the video settings.
    static inline const QString CAMERA_SETTING_TITLE = QStringLiteral("カメラ設定");
    static inline const QString VIDEO_SETTING_TITLE = QStringLiteral("設定");
    static inline const QString ROTATE_MY_VIDEO = QStringLiteral("自分の映像を回転");
    // Differs from the text above only in its first word, 相手 (partner) instead of 自分 (oneself), as
    // do the two quality texts below; a swap is easily overlooked.
    static inline const QString ROTATE_PARTNER_VIDEO = QStringLiteral("相手の映像を回転");
    static inline const QString REFRESH_VIDEO = QStringLiteral("映像を更新");
    static inline const QString VIDEO_DIRECTION = QStringLiteral("画面の向き");
    static inline const QString MY_QUALITY_HIGH = QStringLiteral("自分の映像を高画質にする");
    static inline const QString PARTNER_QUALITY_HIGH = QStringLiteral("相手の映像を高画質にする");
};
