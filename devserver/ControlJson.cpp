/*
 * Builds the JSON replies of the control endpoints and unpacks the leading record of a remote
 * call.
 */
#include "ControlJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "HttpConnection.h"

// Anything but an array is written as an object, so a plain number or string gives {}.
QByteArray ControlJson::json(const QJsonValue& value) {
    return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

void ControlJson::respondOk(HttpConnection* connection) {
    connection->respond(200, "application/json", R"({"ok":true})");
}

// The reason is inserted unescaped, so it must hold no quotes or backslashes.
void ControlJson::respondBad(HttpConnection* connection, const char* why) {
    connection->respond(400, "application/json",
                        QByteArray(R"({"error":")") + why + QByteArray(R"("})"));
}

QVariantMap ControlJson::firstRecord(const QVariantList& args) {
    return args.isEmpty() ? QVariantMap() : args.first().toMap();
}
