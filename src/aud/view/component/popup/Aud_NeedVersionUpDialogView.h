#pragma once

#include "aud/view/component/popup/Aud_DialogBase.h"
#include "room/view/popup/NeedVersionUpDialog.h"

// The viewer's version-update prompt: its frame, title and message are fixed when it is built,
// and it has no close button.
class Aud_NeedVersionUpDialogView : public room::NeedVersionUpDialog {
    Q_OBJECT
public:
    explicit Aud_NeedVersionUpDialogView(QWidget* parent = nullptr)
        : NeedVersionUpDialog(new Aud_DialogBase, new Aud_ImageButton, &RoomImages::aud, parent) {
        prepareFrame();
        showTexts();
    }

    // Its texts are its layout's.
    void setTitle(const QString&) override {}
};
