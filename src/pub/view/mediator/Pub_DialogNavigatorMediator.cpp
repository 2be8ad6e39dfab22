/*
 * Builds the table of popup routes that the shared room navigator is constructed with. A row ties
 * an opening notification to a popup factory, its placement and size, and what to do when the
 * popup is asked for while already open. The answers list pairs what the popup reports with the
 * notification to follow, and closedBy lists notifications from elsewhere that end it. Where the
 * texts depend on the request, a configure function fills them in from the notification body. The
 * constructor at the end passes the finished table to the base.
 */
#include "pub/view/mediator/Pub_DialogNavigatorMediator.h"

#include <QLabel>

#include "pub/constant/Pub_AppConst.h"
#include "pub/constant/Pub_MsgConst.h"
#include "pub/view/component/popup/Pub_AdminAlertDialog.h"
#include "pub/view/component/popup/Pub_ChatStartDialog.h"
#include "pub/view/component/popup/Pub_VideoSettingDialog.h"
#include "pub/view/component/popup/Pub_CamSettingPopup.h"
#include "pub/view/component/popup/Pub_SoundDeviceSettingPopup.h"
#include "pub/view/component/popup/Pub_ConfirmDialog.h"
#include "pub/view/component/popup/Pub_ConfirmStartWaitDialog.h"
#include "pub/view/component/popup/Pub_ExplanePreviewModeDialog.h"
#include "pub/view/component/popup/Pub_NeedVersionUpDialog.h"
#include "pub/view/component/popup/Pub_NotifyDialog.h"
#include "pub/view/component/popup/Pub_OnlineCommentDialog.h"
#include "pub/view/component/popup/Pub_ProfileDialog.h"
#include "room/constant/RoomMsgConst.h"
#include "room/view/RoomStyle.h"

using C = Pub_AppConst;
using room::PopupRoute;
using Place = PopupRoute::Placement;
using When = PopupRoute::WhenOpen;

namespace {

// Several rows key their close answer on this one string, so the popups they build have to report
// closing under exactly this name.
const QString kClickClose = QStringLiteral("click_close");
// Serves both as the kind of the camera row and as the entry in the video row's refusedWhile.
// Sharing one constant keeps the two from drifting apart, which would break the exclusion without
// any compile error.
const QString kCamSetting = QStringLiteral("Pub_CamSettingPopup");
// The counterpart for the other direction: it is the video row's kind and the entry in the camera
// row's ignoredWhile. The two settings popups thus name each other, but with different outcomes,
// refused on one side and ignored on the other.
const QString kVideoSetting = QStringLiteral("Pub_VideoSettingDialog");

// The exit confirmation asks by the state it was opened in; other states leave it blank.
void confirmExitTexts(room::RoomPopup* popup, const QVariantMap& body) {
    // A missing or non-numeric entry reads as 0 here, so an absent value cannot be told from a
    // constant that equals 0.
    const int chatMode = body.value(QStringLiteral("chat_mode")).toInt();
    const int stat = body.value(QStringLiteral("stat")).toInt();
    QString message;
    // The stat decides the question just while there is no chat. CHAT_MODE_NONE with
    // PUBLISHER_STAT_WAIT gives CONFIRM_EXIT_WAIT, whereas a two-shot or premium chat gives
    // CONFIRM_EXIT_CHAT whatever the stat is.
    if (chatMode == C::CHAT_MODE_NONE && stat == C::PUBLISHER_STAT_NONE) {
        message = Pub_MsgConst::CONFIRM_EXIT_PREPARE;
    } else if (chatMode == C::CHAT_MODE_NONE && stat == C::PUBLISHER_STAT_WAIT) {
        message = Pub_MsgConst::CONFIRM_EXIT_WAIT;
    } else if (chatMode == C::CHAT_MODE_TWO_SHOT || chatMode == C::CHAT_MODE_PREMIUM) {
        message = RoomMsgConst::CONFIRM_EXIT_CHAT;
    } else {
        // Leaves before either setter runs, so title and message both stay untouched, for instance
        // with no chat and a stat that is neither NONE nor WAIT.
        return;
    }
    // Reached by the three recognised cases alone, so the title is not set without a message to go
    // with it.
    popup->setTitle(RoomMsgConst::CONFIRM_TITLE);
    popup->setMessage(message);
}

// Shared by the two Pub_NotifyDialog rows, which differ in where the strings come from: constants
// for the login notice, the request body for a failed step.
void notifyTexts(room::RoomPopup* popup, const QString& title, const QString& message) {
    popup->setTitle(title);
    popup->setMessage(message);
}

// ---- The performer's popups: one row each. ------------------------------------------------
QList<PopupRoute> publisherRoutes() {
    // The rows use designated initialisers: a field left out keeps the default PopupRoute gives
    // it, and the fields must be written in the order PopupRoute declares them. The kind is not
    // unique, since both notice rows are Pub_NotifyDialog and are told apart by opens. An empty
    // second value in answers or closedBy names no notification to follow. The camera row uses
    // VIEW_CLICK_CLOSE_CAMERA_SETTING for its refusal, its close answer and both two-shot moves,
    // so listeners need to handle a single name.
    return {
        {.kind = QStringLiteral("Pub_NeedVersionUpDialog"),
         .opens = C::VIEW_SHOW_NEED_UPDATE,
         .make = room::popupFactory<Pub_NeedVersionUpDialog>(),
         .modal = true, .placement = Place::Centred, .viewWidth = true,
         .height = RoomStyle::NEED_UPDATE_HEIGHT, .setsNavigator = false,
         .answers = {{QStringLiteral("click_ok"), C::VIEW_SHOW_STORE}}},
        {.kind = QStringLiteral("Pub_ExplanePreviewModeDialog"),
         .opens = C::VIEW_SHOW_EXPLANE_PREPARE_MODE,
         .make = room::popupFactory<Pub_ExplanePreviewModeDialog>(),
         .answers = {{kClickClose, C::VIEW_CLICK_CLOSE_EXPLANE_PREPARE_MODE}}},
        {.kind = kVideoSetting,
         .opens = C::VIEW_SHOW_VIDEO_SETTING,
         .make = room::popupFactory<Pub_VideoSettingDialog>(),
         .whenOpen = When::Refuse, .refusal = C::VIEW_IGNORE_SHOW_VIDEO_SETTING,
         .refusedWhile = {kCamSetting},
         .answers = {{kClickClose, C::VIEW_CLICK_CLOSE_VIDEO_SETTING}}},
        // The balloon places itself at the camera button it was asked from: its `make` reads
        // the body's `target` (a QWidget*) as its ownerView.
        {.kind = kCamSetting,
         .opens = C::VIEW_SHOW_CAMERA_SETTING_POPUP,
         .make = room::CamSettingBalloon::factory<Pub_CamSettingPopup>(),
         .placement = Place::Own,
         .whenOpen = When::CloseInstead, .refusal = C::VIEW_CLICK_CLOSE_CAMERA_SETTING,
         .ignoredWhile = {kVideoSetting},
         .answers = {{kClickClose, C::VIEW_CLICK_CLOSE_CAMERA_SETTING}},
         .closedBy = {{C::MODEL_GET_MOVE_TWO_SHOT, C::VIEW_CLICK_CLOSE_CAMERA_SETTING},
                      {C::MODEL_GET_MOVE_PREMIUM_TWO_SHOT, C::VIEW_CLICK_CLOSE_CAMERA_SETTING}}},
        {.kind = QStringLiteral("Pub_SoundDeviceSettingPopup"),
         .opens = C::VIEW_SHOW_SOUND_DEVICE_SETTING,
         .make = room::popupFactory<Pub_SoundDeviceSettingPopup>(),
         .placement = Place::Own,
         .whenOpen = When::Ignore,
         .closedBy = {{C::MODEL_GET_START_WAIT, {}}, {C::VIEW_CLOSE_SOUND_DEVICE_SETTING, {}}}},
        {.kind = QStringLiteral("Pub_NotifyDialog"),
         .opens = C::VIEW_SHOW_ALREADY_LOGGED_IN,
         .make = room::popupFactory<Pub_NotifyDialog>(),
         .modal = true, .placement = Place::Centred, .viewWidth = true,
         .height = RoomStyle::NOTIFY_HEIGHT,
         .answers = {{kClickClose, {}}},
         .configure = [](room::RoomPopup* p, const QVariantMap&) {
             // The body parameter stays unnamed because this text does not depend on the request.
             notifyTexts(p, Pub_MsgConst::ALREADY_LOGGED_IN_TITLE, Pub_MsgConst::ALREADY_LOGGED_IN_MESSAGE);
         }},
        // A step of the session that failed and can be tried again: the notice with the
        // report's title and message.
        {.kind = QStringLiteral("Pub_NotifyDialog"),
         .opens = C::VIEW_SHOW_STEP_FAILED,
         .make = room::popupFactory<Pub_NotifyDialog>(),
         .modal = true, .placement = Place::Centred, .viewWidth = true,
         .height = RoomStyle::NOTIFY_HEIGHT,
         .answers = {{kClickClose, {}}},
         .configure = [](room::RoomPopup* p, const QVariantMap& body) {
             // A key missing from the body becomes an empty string and leaves that part of the
             // notice blank, so the sender of VIEW_SHOW_STEP_FAILED has to supply both title and
             // message.
             notifyTexts(p, body.value(QStringLiteral("title")).toString(),
                         body.value(QStringLiteral("message")).toString());
         }},
        {.kind = QStringLiteral("Pub_ConfirmStartWaitDialog"),
         .opens = C::VIEW_SHOW_CONFIRM_START_WAIT,
         .make = room::popupFactory<Pub_ConfirmStartWaitDialog>(),
         .modal = true, .setsData = true,
         .whenOpen = When::Ignore,
         .answers = {{Pub_ConfirmStartWaitDialog::CLICK_START, C::VIEW_CONFIRMED_START_WAIT, true},
                     {kClickClose, {}}}},
        {.kind = QStringLiteral("Pub_ConfirmDialog"),
         .opens = C::CONTROLLER_SHOW_CONFIRM_EXIT,
         .make = room::popupFactory<Pub_ConfirmDialog>(),
         .modal = true, .placement = Place::Centred, .viewWidth = true,
         .height = RoomStyle::CONFIRM_HEIGHT, .setsData = true,
         .trigger = C::CONTROLLER_SHOW_CONFIRM_EXIT,
         .answers = {{room::ConfirmDialog::CLICK_YES, C::VIEW_ACCEPT_CONFIRM_EXIT, true},
                     {room::ConfirmDialog::CLICK_NO, C::VIEW_REFUSE_CONFIRM_EXIT, true}},
         .configure = confirmExitTexts},
        {.kind = QStringLiteral("Pub_OnlineCommentDialog"),
         .opens = C::VIEW_CLICK_ONLINE_COMMENT,
         .make = room::popupFactory<Pub_OnlineCommentDialog>(),
         .height = RoomStyle::ONLINE_COMMENT_HEIGHT,
         .whenOpen = When::Ignore,
         .closedBy = {{C::VIEW_CLICK_CLOSE_ONLINE_COMMENT, {}},
                      {C::MODEL_SUCCESS_REQUEST_ONLINE_COMMENT, {}},
                      {C::MODEL_FAILED_REQUEST_ONLINE_COMMENT, {}},
                      {C::MODEL_GET_MOVE_TWO_SHOT, {}},
                      {C::MODEL_GET_MOVE_PREMIUM_TWO_SHOT, {}}}},
        {.kind = QStringLiteral("Pub_ProfileDialog"),
         .opens = C::VIEW_CLICK_PROFILE,
         .make = room::popupFactory<Pub_ProfileDialog>(),
         .whenOpen = When::Refuse, .refusal = C::VIEW_IGNORE_SHOW_PROFILE,
         .answers = {{kClickClose, C::VIEW_CLICK_CLOSE_PROFILE}}},
        // The body's nickname goes into the popup's label `handle_name`.
        {.kind = QStringLiteral("Pub_ChatStartDialog"),
         .opens = C::CONTROLLER_SHOW_CHAT_START,
         .make = room::popupFactory<Pub_ChatStartDialog>(),
         .modal = true, .placement = Place::Centred,
         .whenOpen = When::Ignore,
         .closedBy = {{C::VIEW_CLOSE_CHAT_START, {}}},
         .configure = [](room::RoomPopup* p, const QVariantMap& body) {
             // The label is searched for by object name among all the popup's descendants. If the
             // popup has no QLabel of that name, the nickname is skipped and nothing else is
             // affected.
             if (auto* name = p->findChild<QLabel*>(QStringLiteral("handle_name"))) {
                 // QLabel's default format guesses whether a string is rich text. Plain text makes
                 // a nickname that contains markup appear exactly as typed instead of being
                 // formatted.
                 name->setTextFormat(Qt::PlainText);
                 // Without a nickname in the body the label is emptied, so it does not keep a
                 // placeholder from the popup's design.
                 name->setText(body.value(QStringLiteral("nickname")).toString());
             }
         }},
        // The comment becomes the alert's message; a second alert renews the open one, whose
        // renew takes the new data and plays its sound again.
        {.kind = QStringLiteral("Pub_AdminAlertDialog"),
         .opens = C::MODEL_GET_ADMIN_ALERT_COMMENT,
         .make = room::popupFactory<Pub_AdminAlertDialog>(),
         .setsData = true,
         .whenOpen = When::Renew,
         .answers = {{kClickClose, {}}},
         .closedBy = {{C::VIEW_CLOSE_ADMIN_ALERT, {}}},
         .configure = [](room::RoomPopup* p, const QVariantMap& body) {
             // A body without a comment gives an empty message.
             p->setMessage(body.value(QStringLiteral("comment")).toString());
         }},
    };
}

}  // namespace

// The table is built afresh for each navigator, so instances share no rows.
Pub_DialogNavigatorMediator::Pub_DialogNavigatorMediator(ui::ViewNavigator* navigator)
    : RoomDialogNavigatorMediator(NAME, navigator, publisherRoutes(), C::VIEW_SHOW_END_VIEW) {}
