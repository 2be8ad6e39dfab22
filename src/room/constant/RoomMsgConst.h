#pragma once

#include <QString>

// Texts both rooms' popups show.
struct RoomMsgConst {
    static inline const QString CONFIRM_TITLE = QStringLiteral("確認");
    static inline const QString CONFIRM_EXIT_CHAT = QStringLiteral("チャットを終了しますか？");
    // the end screen's header
    static inline const QString END_VIEW_HEADER = QStringLiteral("チャットは終了しました");
    static inline const QString NEED_UPDATE_TITLE = QStringLiteral("アップデートがあります");
    static inline const QString NEED_UPDATE_MESSAGE =
        QStringLiteral("最新バージョンをインストールしてください。");
};
