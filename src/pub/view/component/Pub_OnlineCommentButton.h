/*
 * Declares the online-comment button, an image button with its own mediator.
 */
#pragma once

#include "pub/view/component/subview/Pub_ImageButton.h"

// Opens the online-comment popup.
class Pub_OnlineCommentButton : public Pub_ImageButton {
    Q_OBJECT
public:
    explicit Pub_OnlineCommentButton(QWidget* parent = nullptr);
};
