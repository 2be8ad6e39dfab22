#pragma once

#include <QString>

// Texts the publisher core posts or shows itself.
struct Pub_MsgConst {
    // the online comment posted when a rendezvous wait starts
    static inline const QString WAITING = QStringLiteral("待ち合わせ中");
    // the system line added when the performer is moved into a premium two-shot
    static inline const QString MOVE_PREMIUM_COMMENT =
        QStringLiteral("プレミアム２ショットに移行しました。");
};
