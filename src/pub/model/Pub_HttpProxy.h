/*
 * Adds the publisher's three info requests to the shared web client, which does the sending.
 */
#pragma once

#include "room/model/RoomHttpProxy.h"

// The publisher's web info client.
class Pub_HttpProxy : public room::RoomHttpProxy {
public:
    static inline const QString NAME = QStringLiteral("Pub_HttpProxy");

    Pub_HttpProxy() : RoomHttpProxy(NAME) {}

    void getPrepareInfo(const QString& url, const QVariantMap& request);
    void getWaitInfo(const QString& url, const QVariantMap& request);
    void getAudienceInfo(const QString& url, const QVariantMap& request);

protected:
    // Lets the base class ask for the site root, which is read from the publisher's system
    // parameters.
    QString siteRoot() const override;
};
