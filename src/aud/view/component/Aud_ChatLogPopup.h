/*
 * Builds a chat balloon from the shared popup and the audience's balloon body.
 */
#pragma once

#include "aud/view/component/Aud_BalloonHtmlText.h"
#include "room/view/ChatLogPopup.h"

// One of the viewer's chat balloons.
class Aud_ChatLogPopup : public room::ChatLogPopup {
    Q_OBJECT
public:
    explicit Aud_ChatLogPopup(QWidget* parent = nullptr)
        : ChatLogPopup(new Aud_BalloonHtmlText, parent) {
        // Set after the base constructor, so it replaces a name given there.
        setObjectName(QStringLiteral("Aud_ChatLogPopup"));
    }
};
