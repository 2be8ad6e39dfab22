#pragma once

#include <QString>
#include <QVariantMap>

#include "mvc/Proxy.h"

class QDomDocument;

// The one-to-one mode's web requests: the connect info, fetched as XML over HTTPS.
class HttpProxy : public mvc::Proxy {
public:
    static inline const QString NAME = QStringLiteral("HttpProxy");

    HttpProxy() : mvc::Proxy(NAME) {}

    // One POST with the given fields and `d`. The reply fills the connect info and applies its
    // capture settings to a camera already held, then "model_success_get_connect_info"; a
    // transport fault, a plain-HTTP address or a reply that is no connect info sends
    // "model_failed_get_connect_info" with the connection-error title and message.
    void getConnectInfo(const QString& url, const QVariantMap& fields);
    void dealloc() {}

private:
    static void onConnectInfo(const QString& core, const QDomDocument& document);
    static void onFault(const QString& core);
};
