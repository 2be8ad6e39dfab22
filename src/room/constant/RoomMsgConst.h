#pragma once

#include <QString>

// Texts both rooms' popups show.
struct RoomMsgConst {
    static inline const QString CONFIRM_TITLE = QStringLiteral("確認");
    static inline const QString CONFIRM_EXIT_CHAT = QStringLiteral("チャットを終了しますか？");
    static inline const QString NEED_UPDATE_TITLE = QStringLiteral("アップデートがあります");
    static inline const QString NEED_UPDATE_MESSAGE =
        QStringLiteral("最新バージョンをインストールしてください。");
};
