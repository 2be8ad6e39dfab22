/*
 * Adds two audience requests to the room's http proxy; both return nothing, and their outcome is
 * reported through notifications.
 */
#pragma once

#include "room/model/RoomHttpProxy.h"

// The audience's web info client.
class Aud_HttpProxy : public room::RoomHttpProxy {
public:
    static inline const QString NAME = QStringLiteral("Aud_HttpProxy");

    Aud_HttpProxy() : RoomHttpProxy(NAME) {}

    void getAppInfo(const QString& url, const QVariantMap& request);
    void getPublisherInfo(const QString& url, const QVariantMap& request);

protected:
    QString siteRoot() const override;
};
