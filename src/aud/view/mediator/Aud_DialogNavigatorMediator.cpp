/*
 * Describes the viewer's popups as a table that the shared navigator works from. Each row names
 * the notification that opens a popup, the factory that builds it, its placement, what happens if
 * it is asked for while open, and the notifications its answers turn into. Rows can also name
 * other popups that keep them from opening, which is how the camera balloon and the video setting
 * dialog exclude each other. The camera balloon and the exit confirmation have a configure step
 * that adjusts the popup from the request's body or with fixed texts.
 */
#include "aud/view/mediator/Aud_DialogNavigatorMediator.h"

#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/popup/Aud_VideoSettingDialog.h"
#include "aud/view/component/popup/Aud_CamSettingPopup.h"
#include "aud/view/component/popup/Aud_ConfirmDialog.h"
#include "aud/view/component/popup/Aud_NeedVersionUpDialogView.h"
#include "aud/view/component/popup/Aud_PresentDialog.h"
#include "aud/view/component/popup/Aud_ProfileDialog.h"
#include "platform/ui/Scale.h"
#include "room/constant/RoomMsgConst.h"
#include "room/view/RoomStyle.h"

using C = Aud_AppConst;
using room::PopupRoute;
using Place = PopupRoute::Placement;
using When = PopupRoute::WhenOpen;

namespace {

const QString kClickClose = QStringLiteral("click_close");
// These two kinds are constants because each is used twice: as its own row's kind and in the other
// row's exclusion list. The spellings must agree or the exclusion would not match.
const QString kCamSetting = QStringLiteral("Aud_CamSettingPopup");
const QString kVideoSetting = QStringLiteral("Aud_VideoSettingDialog");

// Peep mode has no camera list and no title; a two-shot shows both in a taller balloon; other
// chat modes leave the balloon as it is.
void cameraBalloonByChatMode(room::RoomPopup* popup, const QVariantMap& body) {
    const int chatMode = body.value(QStringLiteral("chat_mode")).toInt();
    const bool peep = chatMode == C::CHAT_MODE_PEEP;
    // Premium takes the two-shot form: it passes this check and is not peep, so list and title are
    // shown and the taller height is used. A missing chat_mode reads as 0.
    if (!peep && chatMode != C::CHAT_MODE_TWO_SHOT && chatMode != C::CHAT_MODE_PREMIUM) {
        return;
    }
    // The parts are looked up by object name, so renaming them in the popup would leave them
    // untouched here; a part that is not found is skipped.
    for (const QString& part : {QStringLiteral("cam_list"), QStringLiteral("title")}) {
        if (auto* widget = popup->findChild<QWidget*>(part)) widget->setVisible(!peep);
    }
    // The height follows the same peep flag as the visibility, so the balloon's size matches the
    // parts it shows.
    popup->resize(ui::Scale::size(RoomStyle::CAMERA_BALLOON_WIDTH,
                                  peep ? RoomStyle::CAMERA_BALLOON_PEEP_HEIGHT
                                       : RoomStyle::CAMERA_BALLOON_TWO_SHOT_HEIGHT));
}

// ---- The viewer's popups: one row each. ---------------------------------------------------
QList<PopupRoute> audienceRoutes() {
    // Refusals matter to the buttons: the profile button hides on VIEW_CLICK_PROFILE and returns
    // on VIEW_IGNORE_SHOW_PROFILE, so a refused request must still be announced. Asking for the
    // camera balloon while it is open closes it instead, with the same notification as its close
    // button. The present dialog also closes when a present has been sent successfully, which is
    // why its mediator reopens the buttons only after a failure.
    return {
        {.kind = QStringLiteral("Aud_NeedVersionUpDialogView"),
         .opens = C::VIEW_SHOW_NEED_UPDATE,
         .make = room::popupFactory<Aud_NeedVersionUpDialogView>(),
         .modal = true, .placement = Place::Centred, .viewWidth = true,
         .height = RoomStyle::NEED_UPDATE_HEIGHT, .setsNavigator = false,
         .answers = {{QStringLiteral("click_ok"), C::VIEW_SHOW_STORE}}},
        {.kind = kVideoSetting,
         .opens = C::VIEW_SHOW_VIDEO_SETTING,
         .make = room::popupFactory<Aud_VideoSettingDialog>(),
         .whenOpen = When::Refuse, .refusal = C::VIEW_IGNORE_SHOW_VIDEO_SETTING,
         .refusedWhile = {kCamSetting},
         .answers = {{kClickClose, C::VIEW_CLICK_CLOSE_VIDEO_SETTING}}},
        {.kind = QStringLiteral("Aud_ProfileDialog"),
         .opens = C::VIEW_CLICK_PROFILE,
         .make = room::popupFactory<Aud_ProfileDialog>(),
         .whenOpen = When::Refuse, .refusal = C::VIEW_IGNORE_SHOW_PROFILE,
         .answers = {{kClickClose, C::VIEW_CLICK_CLOSE_PROFILE}}},
        {.kind = QStringLiteral("Aud_PresentDialog"),
         .opens = C::VIEW_CLICK_PRESENT,
         .make = room::popupFactory<Aud_PresentDialog>(),
         .height = RoomStyle::PRESENT_HEIGHT,
         .whenOpen = When::Ignore,
         .answers = {{kClickClose, {}}},
         .closedBy = {{C::MODEL_SUCCESS_REQUEST_SEND_PRESENT, {}}}},
        // The balloon places itself at the camera button it was asked from: its `make` reads
        // the body's `target` (a QWidget*) as its ownerView.
        {.kind = kCamSetting,
         .opens = C::VIEW_SHOW_CAMERA_SETTING_POPUP,
         .make = room::CamSettingBalloon::factory<Aud_CamSettingPopup>(),
         .placement = Place::Own, .setsData = true,
         .whenOpen = When::CloseInstead, .refusal = C::VIEW_CLICK_CLOSE_CAMERA_SETTING,
         .ignoredWhile = {kVideoSetting},
         .answers = {{kClickClose, C::VIEW_CLICK_CLOSE_CAMERA_SETTING}},
         .configure = cameraBalloonByChatMode},
        {.kind = QStringLiteral("Aud_ConfirmDialog"),
         .opens = C::VIEW_SHOW_CONFIRM_EXIT,
         .make = room::popupFactory<Aud_ConfirmDialog>(),
         .modal = true, .placement = Place::Centred, .viewWidth = true,
         .height = RoomStyle::CONFIRM_HEIGHT,
         .trigger = C::VIEW_SHOW_CONFIRM_EXIT,
         .answers = {{room::ConfirmDialog::CLICK_YES, C::VIEW_ACCEPT_CONFIRM_EXIT, true},
                     {room::ConfirmDialog::CLICK_NO, C::VIEW_REFUSE_CONFIRM_EXIT, true}},
         .configure = [](room::RoomPopup* p, const QVariantMap&) {
             // Title and message are constants, so the request's body is not read.
             p->setTitle(RoomMsgConst::CONFIRM_TITLE);
             p->setMessage(RoomMsgConst::CONFIRM_EXIT_CHAT);
         }},
    };
}

}  // namespace

Aud_DialogNavigatorMediator::Aud_DialogNavigatorMediator(ui::ViewNavigator* navigator)
    : RoomDialogNavigatorMediator(NAME, navigator, audienceRoutes(), C::VIEW_SHOW_END_VIEW) {}
