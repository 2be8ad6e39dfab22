#pragma once

#include <QDomDocument>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "mvc/Facade.h"
#include "mvc/Proxy.h"

namespace room {

// The web info client both roles share. Every request goes through a fresh delegate and ends
// in exactly one notification of its operation, sent through the core (not the proxy), so a
// reply that outlives its run's proxy still lands safely.
//
// The site root comes from the launch and is untrusted: a request goes out only while the
// session's topDomain names one of the service's hosts and the address stays on its origin.
// Otherwise the request ends, from the event loop, as a transport fault does.
//
// The settings document travels in the success body under "xml" as a QDomDocument held by
// value (QVariant::fromValue; the document is a shared handle, so copies share one tree).
// Receivers take it out with documentOf().
class RoomHttpProxy : public mvc::Proxy {
public:
    // How the reply of one URL-encoded endpoint becomes its notification.
    struct Endpoint {
        QString success;
        QString failure;
        QStringList testedKeys;   // filled before the result test; a result-0 failure carries them
        QStringList successKeys;  // added on success only
        bool failureHasBody = true;  // false: a result-0 failure goes without a body
    };

    explicit RoomHttpProxy(QString name) : Proxy(std::move(name)) {}

    void getConnectInfo(const QString& url, const QVariantMap& request);
    void getDeveiceSetting(const QString& url);

    // The document of a settings success body; a null document when it holds none.
    static QDomDocument documentOf(const QVariantMap& body);

    void dealloc();

protected:
    void requestForm(const QString& url, const QVariantMap& request, const Endpoint& endpoint);
    // The session's topDomain, unset when the core holds no session parameters.
    virtual QString siteRoot() const = 0;

    template <class SystemParamProxy>
    QString topDomainOf() const {
        mvc::Facade* core = facade();
        auto params =
            core ? core->retrieveProxy<SystemParamProxy>(SystemParamProxy::NAME) : nullptr;
        return params ? params->vo.topDomain : QString();
    }

private:
    bool mayRequest(const QString& url) const;
    void refuse(const QString& failure) const;
    static QVariantMap answerBody(const QVariantMap& reply, const QStringList& keys,
                                  QVariantMap body = {});
    static bool isSuccess(const QVariantMap& reply);
    static void notify(const QString& core, const QString& name);
    static void notify(const QString& core, const QString& name, const QVariantMap& body);
};

}  // namespace room
