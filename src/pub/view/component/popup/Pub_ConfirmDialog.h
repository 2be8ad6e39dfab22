/*
 * Supplies the shared confirmation with this role's frame, two push buttons and picture lookup,
 * adding no behaviour of its own.
 */
#pragma once

#include "pub/view/component/popup/Pub_DialogBase.h"
#include "room/view/popup/ConfirmDialog.h"

// The pub role's exit confirmation.
class Pub_ConfirmDialog : public room::ConfirmDialog {
    Q_OBJECT
public:
    explicit Pub_ConfirmDialog(QWidget* parent = nullptr)
        : ConfirmDialog(new Pub_DialogBase, new Pub_ImageButton, new Pub_ImageButton,
                        &RoomImages::pub, parent) {}
};
