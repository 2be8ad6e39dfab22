#pragma once

#include <QString>

// Names and values both room vocabularies share, with equal values in both.
struct RoomAppConst {
    static inline const QString START_UP = QStringLiteral("start_up");
    static inline const QString ACTIVE = QStringLiteral("active");
    static inline const QString ACTIVE_TIMEOUT = QStringLiteral("active_timeout");
    static inline const QString DEACTIVE = QStringLiteral("deactive");
    static inline const QString DEACTIVE_TIMEOUT = QStringLiteral("deactive_timeout");
};
