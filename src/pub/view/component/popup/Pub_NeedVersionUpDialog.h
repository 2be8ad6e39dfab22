#pragma once

#include "pub/view/component/popup/Pub_DialogBase.h"
#include "room/view/popup/NeedVersionUpDialog.h"

// The performer's version-update prompt, on the dialog frame; it sets its texts itself once
// it is created.
class Pub_NeedVersionUpDialog : public room::NeedVersionUpDialog {
    Q_OBJECT
public:
    explicit Pub_NeedVersionUpDialog(QWidget* parent = nullptr)
        : NeedVersionUpDialog(new Pub_DialogBase, new Pub_ImageButton, &RoomImages::pub, parent) {}

protected:
    void onCreateComplete() override {
        prepareFrame();
        showTexts();
    }
};
