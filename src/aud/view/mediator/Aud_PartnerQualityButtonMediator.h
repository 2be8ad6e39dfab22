/*
 * Toggles the quality of the performer's video: the sequencer turns a press into an image quality
 * request, and the performer's record changes only on its answer.
 */
#pragma once

#include "aud/view/mediator/Aud_QualityButtonMediator.h"

class Aud_PartnerQualityButtonMediator : public Aud_QualityButtonMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_PartnerQualityButtonMediator");

    explicit Aud_PartnerQualityButtonMediator(room::ImageToggleButton* button)
        : Aud_QualityButtonMediator(NAME, button, QStringLiteral("parter_quality"),
                                    Aud_AppConst::VIEW_CLICK_PARTNER_VIDEO_QUALITY) {}
};
