#pragma once

#include "platform/ui/ImageSource.h"
#include "room/view/popup/FramedPopup.h"

class QLabel;
class QScrollArea;
class Pub_ImageButton;

// The start-wait confirmation: waiting makes the performer's video visible, the rules picture,
// the agreement line and the start button (rendezvous or plain wait picture by data's
// meet_flg), which raises "click_start". The frame's close raises "click_close". As wide as the
// active view and down to its bottom; the content scrolls when it is taller.
class Pub_ConfirmStartWaitDialog : public room::FramedPopup {
    Q_OBJECT
public:
    static inline const QString CLICK_START = QStringLiteral("click_start");

    static ui::ImageSource BtnImgMeetOn();
    static ui::ImageSource BtnImgMeetOff();

    explicit Pub_ConfirmStartWaitDialog(QWidget* parent = nullptr);

protected:
    void onCreateComplete() override;
    void applyLayoutRule() override;
    void contentChanged() override;

private:
    QScrollArea* scroller_;
    QWidget* content_;
    QLabel* message_;
    QLabel* violationImg_;
    QLabel* confirmTxt_;
    Pub_ImageButton* startBtn_;
};
