#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>

namespace runtime {

// One launch of the app: its reason text and its arguments.
struct Invocation {
    static inline const QString REASON_STANDARD = QStringLiteral("standard");
    static inline const QString REASON_OPEN_URL = QStringLiteral("openUrl");

    QStringList arguments;
    QString reason = REASON_STANDARD;

    std::optional<QString> firstArgument() const {
        return arguments.isEmpty() ? std::nullopt : std::optional<QString>(arguments.first());
    }
    bool operator==(const Invocation&) const = default;
};

}  // namespace runtime

Q_DECLARE_METATYPE(runtime::Invocation)
