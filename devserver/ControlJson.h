#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QVariantList>
#include <QVariantMap>

class HttpConnection;

// What the stand-in's control endpoints share: compact JSON replies and the first record of
// a remote call.
class ControlJson {
public:
    static QByteArray json(const QJsonValue& value);
    static void respondOk(HttpConnection* connection);
    static void respondBad(HttpConnection* connection, const char* why);
    static QVariantMap firstRecord(const QVariantList& args);
};
