#pragma once

#include <QString>

// The one-to-one core's vocabulary (its life-cycle names so far).
struct AppConst {
    static inline const QString STARTUP = QStringLiteral("startUp");
    static inline const QString ACTIVE = QStringLiteral("active");
    static inline const QString ACTIVE_TIMEOUT = QStringLiteral("active_timeout");
    static inline const QString DEACTIVATE = QStringLiteral("deactivate");
    static inline const QString DEACTIVE_TIMEOUT = QStringLiteral("deactive_timeout");
    static inline const QString CLOSE_PROCESS = QStringLiteral("close_process");
    static inline const QString VIEW_EXIT = QStringLiteral("view_exit");
};
