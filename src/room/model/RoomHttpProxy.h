#pragma once

#include <QDomDocument>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

#include "mvc/Facade.h"
#include "mvc/Proxy.h"
#include "room/model/ReleasableResource.h"

namespace room {

// The web info client both roles share. Every request goes through a fresh delegate and ends
// in exactly one notification of its operation, sent through the core (not the proxy). A reply
// belongs to the run that asked: once that run's proxy has been replaced or released, the
// reply is dropped without a notification, so it cannot steer a later run.
//
// The site root comes from the launch and is untrusted: a request goes out only while the
// session's topDomain names one of the service's hosts and the address stays on its origin.
// Otherwise the request ends, from the event loop, as a transport fault does.
//
// The settings document travels in the success body under "xml" as a QDomDocument held by
// value (QVariant::fromValue; the document is a shared handle, so copies share one tree).
// Receivers take it out with documentOf().
class RoomHttpProxy : public mvc::Proxy, public ReleasableResource {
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

    void releaseQuietly() override;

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
    // Where the replies of one request go: the asking run's core, while that run lasts.
    class Asker {
    public:
        explicit Asker(const RoomHttpProxy& proxy);
        void notify(const QString& name) const;
        void notify(const QString& name, const QVariantMap& body) const;

    private:
        mvc::Facade* currentCore() const;

        QString core_;
        QString proxy_;
        std::weak_ptr<const char> run_;
    };

    bool mayRequest(const QString& url) const;
    void refuse(const QString& failure) const;
    static QVariantMap answerBody(const QVariantMap& reply, const QStringList& keys,
                                  QVariantMap body = {});
    static bool isSuccess(const QVariantMap& reply);

    // Lives as long as the run's requests may answer: until the proxy is released or gone.
    std::shared_ptr<const char> run_ = std::make_shared<const char>();
};

}  // namespace room
