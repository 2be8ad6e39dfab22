/*
 * Turns the is_high flag of a notification into a quality request that carries the performer's
 * hash.
 */
#include "aud/controller/Aud_RequestChangeImageQualityCommand.h"

void Aud_RequestChangeImageQualityCommand::execute(const mvc::Notification& notification) {
    const auto performer = partner();
    const auto rtmp = this->rtmp();
    if (!performer || !rtmp) return;
    const QVariant isHigh = notification.value(QStringLiteral("is_high"));
    // Only a real bool true selects QUALITY_HIGH; a missing value, the number 1 or the text "true"
    // gives QUALITY_LOW.
    const bool high = isHigh.typeId() == QMetaType::Bool && isHigh.toBool();
    rtmp->requestChangeImageQuality(
        {{QStringLiteral("room_user_hash"), performer->roomUserHash},
         {QStringLiteral("quality"), high ? AppConst::QUALITY_HIGH : AppConst::QUALITY_LOW}});
}
