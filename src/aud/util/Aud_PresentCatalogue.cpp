/*
 * Turns the loosely typed present catalogue into button texts, and recognises the refusal that
 * means too few points. Both functions are stateless and accept malformed input.
 */
#include "aud/util/Aud_PresentCatalogue.h"

#include "aud/constant/Aud_AppConst.h"
#include "shared/model/vo/RecordFields.h"

QList<Aud_PresentCatalogue::Offer> Aud_PresentCatalogue::offers(const QVariant& presentChargePoint) {
    QList<Offer> offered;
    // A text or a map is not converted; it gives no offers.
    if (presentChargePoint.typeId() != QMetaType::QVariantList) {
        return offered;
    }
    const QVariantList entries = presentChargePoint.toList();
    // Five entries give three offers, one entry gives one.
    for (qsizetype i = 0; i < entries.size() && i < BUTTON_COUNT; ++i) {
        const QVariantMap entry = entries[i].toMap();
        offered.append({shared::RecordFields::toText(entry.value(QStringLiteral("present_point"))) +
                            QStringLiteral("pt"),
                        shared::RecordFields::toText(entry.value(QStringLiteral("present_name")))});
    }
    return offered;
}

bool Aud_PresentCatalogue::isShortage(const QVariantMap& refusal) {
    const QVariant reason = refusal.value(QStringLiteral("reason"));
    // Absence is tested first, so a missing reason is never converted to a number.
    return !shared::RecordFields::isAbsent(reason) &&
           shared::RecordFields::toInteger(reason) == Aud_AppConst::REASON_SHORTAGE_POINT;
}
