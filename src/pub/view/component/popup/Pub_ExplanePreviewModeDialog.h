#pragma once

#include "room/view/popup/FramedPopup.h"

class QLabel;
class QScrollArea;

// The prepare-mode explanation: nobody sees the performer yet, and four check points (screen
// orientation, camera, microphone level, speaker). Its close button raises "click_close". As
// wide as the active view and down to its bottom; the text scrolls when it is taller, as on a
// phone turned sideways.
class Pub_ExplanePreviewModeDialog : public room::FramedPopup {
    Q_OBJECT
public:
    explicit Pub_ExplanePreviewModeDialog(QWidget* parent = nullptr);

    QString messageText() const;

protected:
    void onCreateComplete() override;
    void applyLayoutRule() override;
    void contentChanged() override;

private:
    QScrollArea* scroller_;
    QLabel* message_;
};
