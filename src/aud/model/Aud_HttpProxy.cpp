/*
 * Describes the audience's two web requests and leaves sending them to the inherited requestForm.
 * Each method pairs its request with a static Endpoint that names the notifications for success
 * and failure and the reply fields that go with them.
 */
#include "aud/model/Aud_HttpProxy.h"

#include "aud/constant/Aud_AppConst.h"
#include "aud/model/Aud_SystemParamProxy.h"

namespace {

using C = Aud_AppConst;
using Endpoint = room::RoomHttpProxy::Endpoint;

}  // namespace

// Only the version is read on success; a result-0 reply carries nothing, like a fault.
void Aud_HttpProxy::getAppInfo(const QString& url, const QVariantMap& request) {
    // The members are filled by position: success name, failure name, fields kept on failure,
    // fields kept on success, then a flag. Swapping the two lists would still compile.
    static const Endpoint endpoint{C::MODEL_SUCCESS_GET_APP_INFO,
                                   C::MODEL_FAILED_GET_APP_INFO,
                                   {},
                                   {QStringLiteral("version")},
                                   false};
    requestForm(url, request, endpoint);
}

void Aud_HttpProxy::getPublisherInfo(const QString& url, const QVariantMap& request) {
    // Unlike getAppInfo, a failure here keeps result and reason. The final flag is left out, so it
    // takes its default.
    static const Endpoint endpoint{
        C::MODEL_SUCCESS_GET_PUBLISHER_PROFILE,
        C::MODEL_FAILED_GET_PUBLISHER_PROFILE,
        {QStringLiteral("result"), QStringLiteral("reason")},
        {QStringLiteral("nickname"), QStringLiteral("age"), QStringLiteral("url"),
         QStringLiteral("img_url"), QStringLiteral("area"), QStringLiteral("job"),
         QStringLiteral("marriage"), QStringLiteral("cup"), QStringLiteral("blood"),
         QStringLiteral("height"), QStringLiteral("face"), QStringLiteral("hobby"),
         QStringLiteral("personality"), QStringLiteral("sociability"), QStringLiteral("drink"),
         QStringLiteral("club_activities"), QStringLiteral("appearance_day"),
         QStringLiteral("appearance_time"), QStringLiteral("detail_comment")}};
    requestForm(url, request, endpoint);
}

QString Aud_HttpProxy::siteRoot() const {
    return topDomainOf<Aud_SystemParamProxy>();
}
