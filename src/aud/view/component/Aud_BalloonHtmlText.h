#pragma once

#include "aud/view/component/Aud_BalloonBG.h"
#include "room/view/BalloonHtmlText.h"

// The body of the viewer's balloon.
class Aud_BalloonHtmlText : public room::BalloonHtmlText {
    Q_OBJECT
public:
    explicit Aud_BalloonHtmlText(QWidget* parent = nullptr)
        : BalloonHtmlText(new Aud_BalloonBG, parent) {}
};
