#pragma once

#include "room/view/mediator/RoomGroupMediator.h"

namespace ui {
class PointerArea;
}

// What the performer's two rotate buttons share: they learn the chat mode from the dialog
// info they ask for when created and name the video to turn by it. In a two-shot the partner
// is in the main video and the own camera in the sub video; otherwise the own camera is in
// the main video. The rotate-partner button shows itself only in a two-shot.
class Pub_RotateButtonMediator : public room::RoomGroupMediator {
    Q_OBJECT
public:
    enum class Turns { OwnVideo, PartnerVideo };

    Pub_RotateButtonMediator(QString name, ui::PointerArea* button, Turns turns);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;
    int chatMode() const { return chatMode_; }

protected:
    void groupCreated() override;
    void groupRemoved() override;

private:
    bool inTwoShot() const;
    void clicked();

    Turns turns_;
    int chatMode_ = 0;
};
