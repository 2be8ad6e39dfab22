#pragma once

#include "pub/view/component/Pub_BalloonBG.h"
#include "room/view/BalloonHtmlText.h"

// The body of the performer's balloon.
class Pub_BalloonHtmlText : public room::BalloonHtmlText {
    Q_OBJECT
public:
    explicit Pub_BalloonHtmlText(QWidget* parent = nullptr)
        : BalloonHtmlText(new Pub_BalloonBG, parent) {}
};
