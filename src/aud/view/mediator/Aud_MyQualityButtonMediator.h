/*
 * Toggles the quality of the viewer's own video: `my_quality` sets its state, and a press becomes
 * a camera quality change through the sequencer.
 */
#pragma once

#include "aud/view/mediator/Aud_QualityButtonMediator.h"

class Aud_MyQualityButtonMediator : public Aud_QualityButtonMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_MyQualityButtonMediator");

    explicit Aud_MyQualityButtonMediator(room::ImageToggleButton* button)
        : Aud_QualityButtonMediator(NAME, button, QStringLiteral("my_quality"),
                                    Aud_AppConst::VIEW_CLICK_MY_VIDEO_QUALITY) {}
};
