/*
 * Creation asks for the dialog info, the answer stores the chat mode, and each click weighs that
 * mode against the video the button stands for to pick a rotate notification. A click before the
 * first answer uses the initial mode, 0.
 */
#include "pub/view/mediator/Pub_RotateButtonMediator.h"

#include "platform/ui/PointerArea.h"
#include "pub/constant/Pub_AppConst.h"

using C = Pub_AppConst;

Pub_RotateButtonMediator::Pub_RotateButtonMediator(QString name, ui::PointerArea* button,
                                                   Turns turns)
    : RoomGroupMediator(std::move(name), button), turns_(turns) {
    connect(button, &ui::PointerArea::clicked, this, &Pub_RotateButtonMediator::clicked);
}

QStringList Pub_RotateButtonMediator::listNotificationInterests() const {
    return {C::CONTROLLER_SUCCESS_GET_DIALOG_INFO};
}

void Pub_RotateButtonMediator::handleNotification(const mvc::Notification& notification) {
    if (notification.getName() != C::CONTROLLER_SUCCESS_GET_DIALOG_INFO) return;
    chatMode_ = notification.value(QStringLiteral("chat_mode")).toInt();
    if (turns_ == Turns::PartnerVideo) {
        if (QWidget* button = widget()) button->setVisible(inTwoShot());
    }
}

void Pub_RotateButtonMediator::groupCreated() {
    sendNotification(C::VIEW_GET_DIALOG_INFO);
}

void Pub_RotateButtonMediator::groupRemoved() {
    // Undoes the connection made in the constructor, so a button that still exists after the
    // removal no longer sends a rotation from here.
    if (QWidget* button = widget()) button->disconnect(this);
}

bool Pub_RotateButtonMediator::inTwoShot() const {
    return chatMode_ == C::CHAT_MODE_TWO_SHOT || chatMode_ == C::CHAT_MODE_PREMIUM;
}

void Pub_RotateButtonMediator::clicked() {
    const bool ownVideo = turns_ == Turns::OwnVideo;
    // Equal sides mean the sub video: the own-video button in a two-shot (true == true) or the
    // partner button outside one (false == false). Any mismatch turns the main video.
    const bool turnsSub = inTwoShot() == ownVideo;
    sendNotification(turnsSub ? C::VIEW_ROTATE_SUB_VIDEO : C::VIEW_ROTATE_MAIN_VIDEO);
}
