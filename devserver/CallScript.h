#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// How the stand-in answers one request call from now on, as a control script set it: the
// default success, a refusal, or no answer at all, with overrides of the answer's fields.
class CallScript {
public:
    QString mode = QStringLiteral("success");  // success, failed, silent
    QVariantMap fields;                         // a null value removes a field

    // {"call": "requestX", "mode", "fields"}; none when the call is no request or the mode
    // is unknown.
    static std::optional<CallScript> read(const QJsonObject& command, QString& call);

    bool failed() const { return mode == QLatin1String("failed"); }
    bool silent() const { return mode == QLatin1String("silent"); }
    // The answer with the script's overrides applied.
    void override(QVariantMap& answer) const;
};
