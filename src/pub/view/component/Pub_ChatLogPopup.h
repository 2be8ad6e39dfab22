/*
 * Gives the room's chat balloon the performer's body widget, which is created without a parent and
 * handed to the base constructor.
 */
#pragma once

#include "pub/view/component/Pub_BalloonHtmlText.h"
#include "room/view/ChatLogPopup.h"

// One of the performer's chat balloons.
class Pub_ChatLogPopup : public room::ChatLogPopup {
    Q_OBJECT
public:
    explicit Pub_ChatLogPopup(QWidget* parent = nullptr)
        : ChatLogPopup(new Pub_BalloonHtmlText, parent) {
        setObjectName(QStringLiteral("Pub_ChatLogPopup"));
    }
};
