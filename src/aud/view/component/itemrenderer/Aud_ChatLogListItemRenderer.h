#pragma once

#include "room/view/ChatLogListItemRenderer.h"

// Paints a row of the viewer's chat history.
class Aud_ChatLogListItemRenderer : public room::ChatLogListItemRenderer {
    Q_OBJECT
public:
    explicit Aud_ChatLogListItemRenderer(QObject* parent = nullptr)
        : ChatLogListItemRenderer(parent) {
        setObjectName(QStringLiteral("Aud_ChatLogListItemRenderer"));
    }
};
