#pragma once

#include "room/view/ChatLogListItemRenderer.h"

// Paints a row of the performer's chat history.
class Pub_ChatLogListItemRenderer : public room::ChatLogListItemRenderer {
    Q_OBJECT
public:
    explicit Pub_ChatLogListItemRenderer(QObject* parent = nullptr)
        : ChatLogListItemRenderer(parent) {
        setObjectName(QStringLiteral("Pub_ChatLogListItemRenderer"));
    }
};
