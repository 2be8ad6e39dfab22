/*
 * Turns a control command into a scripted reply for one request name, and lays its field overrides
 * over an outgoing answer.
 */
#include "CallScript.h"

#include <QStringList>

std::optional<CallScript> CallScript::read(const QJsonObject& command, QString& call) {
    static const QStringList modes = {"success", "failed", "silent"};
    static const QString request = QStringLiteral("request");
    // Filled in even when the read fails, so it counts only together with a result.
    call = command.value("call").toString();
    CallScript script;
    script.mode = command.value("mode").toString(QStringLiteral("success"));
    // The bare word "request" names no call and is refused.
    if (!call.startsWith(request) || call.size() == request.size() ||
        !modes.contains(script.mode)) {
        return std::nullopt;
    }
    script.fields = command.value("fields").toObject().toVariantMap();
    return script;
}

void CallScript::override(QVariantMap& answer) const {
    for (auto f = fields.cbegin(); f != fields.cend(); ++f) {
        if (f.value().isNull()) {
            answer.remove(f.key());
        } else {
            answer.insert(f.key(), f.value());
        }
    }
}
