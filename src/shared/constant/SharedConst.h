#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Each notification list entry is X(IDENTIFIER, "value"); one list yields both the constants and
// the table of (identifier, value) pairs that notificationNames() returns.
#define PELIVO_NOTIFICATION_CONSTANT(name, value) \
    static inline const QString name = QStringLiteral(value);
#define PELIVO_NOTIFICATION_ENTRY(name, value) {#name, name},

namespace shared {

// What every mode's vocabulary is made of, and the reply values every server speaks alike.
struct SharedConst {
    // A core's notification names with their identifiers, in declaration order.
    using NameTable = QList<QPair<const char*, QString>>;

    // result of every reply
    static constexpr int RESULT_FAILED = 0;
    static constexpr int RESULT_SUCCESS = 1;
};

}  // namespace shared
