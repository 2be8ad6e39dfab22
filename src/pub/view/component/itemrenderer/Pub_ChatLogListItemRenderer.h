#pragma once

#include "room/view/ChatLogListItemRenderer.h"

// A row of the performer's chat history.
class Pub_ChatLogListItemRenderer : public room::ChatLogListItemRenderer {
    Q_OBJECT
public:
    explicit Pub_ChatLogListItemRenderer(QWidget* parent = nullptr)
        : ChatLogListItemRenderer(parent) {
        setObjectName(QStringLiteral("Pub_ChatLogListItemRenderer"));
    }
};
