/*
 * Supplies the shared confirmation dialog with the aud role's frame, two image buttons and picture
 * lookup, adding no behaviour of its own.
 */
#pragma once

#include "aud/view/component/popup/Aud_DialogBase.h"
#include "room/view/popup/ConfirmDialog.h"

// The aud role's exit confirmation.
class Aud_ConfirmDialog : public room::ConfirmDialog {
    Q_OBJECT
public:
    explicit Aud_ConfirmDialog(QWidget* parent = nullptr)
        : ConfirmDialog(new Aud_DialogBase, new Aud_ImageButton, new Aud_ImageButton,
                        &RoomImages::aud, parent) {}
};
