#include "room/model/RoomHttpProxy.h"

#include <QCoreApplication>

#include "platform/http/HttpRequestDelegate.h"
#include "platform/http/ServiceHostPolicy.h"
#include "room/constant/RoomAppConst.h"
#include "room/model/RoomRecordProxy.h"
#include "shared/model/vo/RecordFields.h"

namespace room {

namespace {

using Delegate = http::HttpRequestDelegate;

const QString RESULT = QStringLiteral("result");
const QString XML = QStringLiteral("xml");

// The one renaming between a reply's fields and the answer body.
QString wireNameOf(const QString& key) {
    return key == QLatin1String("nickname") ? QStringLiteral("nick_name") : key;
}

const RoomHttpProxy::Endpoint& connectInfo() {
    static const RoomHttpProxy::Endpoint endpoint{
        RoomAppConst::MODEL_SUCCESS_GET_CONNECT_INFO,
        RoomAppConst::MODEL_FAILED_GET_CONNECT_INFO,
        {QStringLiteral("result"), QStringLiteral("token"), QStringLiteral("url"),
         QStringLiteral("room_hash"), QStringLiteral("room_user_hash")},
        {},
    };
    return endpoint;
}

}  // namespace

void RoomHttpProxy::getConnectInfo(const QString& url, const QVariantMap& request) {
    requestForm(url, request, connectInfo());
}

void RoomHttpProxy::getDeveiceSetting(const QString& url) {
    const QString& failure = RoomAppConst::MODEL_FAILED_GET_DEVICE_SETTING;
    if (!mayRequest(url)) {
        refuse(failure);
        return;
    }
    const Asker asker(*this);
    auto* delegate = new Delegate(
        [asker](const http::HttpReply& reply) {
            asker.notify(RoomAppConst::MODEL_SUCCESS_GET_DEVICE_SETTING,
                         {{XML, QVariant::fromValue(reply.xml)}});
        },
        [asker, failure](const http::HttpFault&) { asker.notify(failure); });
    QVariantMap request;
    delegate->connect(url, request, Delegate::Form::Xml);
}

QDomDocument RoomHttpProxy::documentOf(const QVariantMap& body) {
    return body.value(XML).value<QDomDocument>();
}

void RoomHttpProxy::dealloc() {
    deallocProxy(*this, [] {});
}

void RoomHttpProxy::releaseQuietly() {
    run_.reset();
}

void RoomHttpProxy::requestForm(const QString& url, const QVariantMap& request,
                                const Endpoint& endpoint) {
    if (!mayRequest(url)) {
        refuse(endpoint.failure);
        return;
    }
    const Asker asker(*this);
    auto* delegate = new Delegate(
        [asker, endpoint](const http::HttpReply& reply) {
            const QVariantMap& fields = reply.variables;
            QVariantMap body = answerBody(fields, endpoint.testedKeys);
            if (!isSuccess(fields)) {
                endpoint.failureHasBody ? asker.notify(endpoint.failure, body)
                                        : asker.notify(endpoint.failure);
                return;
            }
            asker.notify(endpoint.success, answerBody(fields, endpoint.successKeys, body));
        },
        [asker, failure = endpoint.failure](const http::HttpFault&) { asker.notify(failure); });
    QVariantMap fields = request;
    delegate->connect(url, fields, Delegate::Form::Text);
}

// The address must lie on a site root of the service, or a launch could point the app's
// requests (and the session's hashes in them) anywhere.
bool RoomHttpProxy::mayRequest(const QString& url) const {
    const QString root = siteRoot();
    return http::ServiceHostPolicy::fromEnvironment().isAllowedSiteRoot(root) &&
           http::ServiceHostPolicy::isSameOrigin(root, url);
}

// Ends a request that is not sent the way a transport fault ends it, from the event loop, so
// callers see the same order of effects either way. The address is not logged.
void RoomHttpProxy::refuse(const QString& failure) const {
    qWarning("web request not sent: the site root is not one of the service's hosts");
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(
        app, [asker = Asker(*this), failure] { asker.notify(failure); }, Qt::QueuedConnection);
}

// A listed key is present even when the reply lacks it, with an absent value; values pass
// through as the texts they arrived as.
QVariantMap RoomHttpProxy::answerBody(const QVariantMap& reply, const QStringList& keys,
                                      QVariantMap body) {
    for (const QString& key : keys) {
        body.insert(key, reply.value(wireNameOf(key)));
    }
    return body;
}

// 0 after truncation is failure, and so is a missing, empty or non-numeric result.
bool RoomHttpProxy::isSuccess(const QVariantMap& reply) {
    return shared::RecordFields::toInteger(reply.value(RESULT)) != RoomAppConst::RESULT_FAILED;
}

RoomHttpProxy::Asker::Asker(const RoomHttpProxy& proxy)
    : core_(proxy.multitonKey()), proxy_(proxy.getProxyName()), run_(proxy.run_) {}

// The asking run's core while the proxy under the name is still that run's, unreleased.
mvc::Facade* RoomHttpProxy::Asker::currentCore() const {
    const std::shared_ptr<const char> run = run_.lock();
    mvc::Facade* facade = run ? mvc::Facade::existingInstance(core_) : nullptr;
    if (!facade) return nullptr;
    const auto registered = facade->retrieveProxy<RoomHttpProxy>(proxy_);
    return registered && registered->run_ == run ? facade : nullptr;
}

void RoomHttpProxy::Asker::notify(const QString& name) const {
    if (mvc::Facade* facade = currentCore()) facade->sendNotification(name);
}

void RoomHttpProxy::Asker::notify(const QString& name, const QVariantMap& body) const {
    if (mvc::Facade* facade = currentCore()) facade->sendNotification(name, body);
}

}  // namespace room
