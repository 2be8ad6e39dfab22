/*
 * Describes each web info call as an endpoint, made of a success note, a failure note and two
 * lists of reply fields, and passes it with the URL and form fields to the shared requestForm. The
 * results come back as those notes, not as return values.
 */
#include "pub/model/Pub_HttpProxy.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/model/Pub_SystemParamProxy.h"

namespace {

using C = Pub_AppConst;
using Endpoint = room::RoomHttpProxy::Endpoint;

const QString RESULT = QStringLiteral("result");
const QString REASON = QStringLiteral("reason");
const QString NICKNAME = QStringLiteral("nickname");

}  // namespace

void Pub_HttpProxy::getPrepareInfo(const QString& url, const QVariantMap& request) {
    // A function-local static is built on the first call and then reused, so it must not depend on
    // url or request.
    static const Endpoint endpoint{C::MODEL_SUCCESS_GET_PREPARE_INFO,
                                   C::MODEL_FAILED_GET_PREPARE_INFO,
                                   {RESULT, REASON},
                                   {NICKNAME, QStringLiteral("version")}};
    requestForm(url, request, endpoint);
}

// A result-0 reply carries every field of the success, ghost and first_mask included.
void Pub_HttpProxy::getWaitInfo(const QString& url, const QVariantMap& request) {
    static const Endpoint endpoint{
        C::MODEL_SUCCESS_GET_WAIT_INFO,
        C::MODEL_FAILED_GET_WAIT_INFO,
        {RESULT, REASON, QStringLiteral("ghost"), QStringLiteral("first_mask")},
        {}};
    requestForm(url, request, endpoint);
}

void Pub_HttpProxy::getAudienceInfo(const QString& url, const QVariantMap& request) {
    // The notes are the AUDIENCE_PROFILE ones although the method says info; whoever waits for
    // this reply must listen for those names.
    static const Endpoint endpoint{C::MODEL_SUCCESS_GET_AUDIENCE_PROFILE,
                                   C::MODEL_FAILED_GET_AUDIENCE_PROFILE,
                                   {RESULT, REASON},
                                   {NICKNAME, QStringLiteral("comment"),
                                    QStringLiteral("last_chat_date"), QStringLiteral("memo")}};
    requestForm(url, request, endpoint);
}

QString Pub_HttpProxy::siteRoot() const {
    return topDomainOf<Pub_SystemParamProxy>();
}
