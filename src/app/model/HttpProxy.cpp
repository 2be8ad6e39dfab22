#include "app/model/HttpProxy.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QUrl>

#include "app/constant/AppConst.h"
#include "app/constant/MsgConst.h"
#include "app/model/DeviceProxy.h"
#include "app/model/HttpDelegate.h"
#include "app/model/XMLDataProxy.h"
#include "mvc/Facade.h"

void HttpProxy::getConnectInfo(const QString& url, const QVariantMap& fields) {
    const QString core = multitonKey();
    // The connect info names the call server the app then trusts with its identity, so it is
    // taken over a checked HTTPS connection only.
    if (QUrl(url).scheme() != QLatin1String("https")) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [core] { onFault(core); }, Qt::QueuedConnection);
        return;
    }
    auto* delegate = new HttpDelegate(
        [core](const http::HttpReply& reply) { onConnectInfo(core, reply.xml); },
        [core](const http::HttpFault&) { onFault(core); });
    // A server that takes the request and never answers ends as a failed fetch.
    delegate->setTimeout(AppConst::WAIT_TIMEOUT_MS());
    QVariantMap request = fields;
    delegate->connect(url, request, HttpDelegate::Form::Xml);
}

void HttpProxy::onConnectInfo(const QString& core, const QDomDocument& document) {
    mvc::Facade* facade = mvc::Facade::existingInstance(core);
    if (!facade) return;
    const auto xml = facade->retrieveProxy<XMLDataProxy>(XMLDataProxy::NAME);
    if (!xml) return;
    xml->read(document);
    // Without a call server's address the sign-in cannot go on: it ends as a failed fetch.
    if (xml->vo.rtmpUrl.trimmed().isEmpty()) {
        onFault(core);
        return;
    }
    if (const auto devices = facade->retrieveProxy<DeviceProxy>(DeviceProxy::NAME)) {
        devices->applyCaptureSettings();
    }
    facade->sendNotification(AppConst::MODEL_SUCCESS_GET_CONNECT_INFO);
}

void HttpProxy::onFault(const QString& core) {
    if (mvc::Facade* facade = mvc::Facade::existingInstance(core)) {
        facade->sendNotification(AppConst::MODEL_FAILED_GET_CONNECT_INFO,
                                 {{QStringLiteral("title"), MsgConst::TITLE_FAILED_GET_CONNECT_INFO},
                                  {QStringLiteral("message"), MsgConst::MSG_FAILED_GET_CONNECT_INFO}});
    }
}
