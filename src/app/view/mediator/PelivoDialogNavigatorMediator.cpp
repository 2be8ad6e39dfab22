/*
 * Keeps the mode's popups behind two tables: one maps a request to a slot, a popup kind and a
 * place, the other maps a close request to a slot. Opening first closes whatever is up, then makes
 * the popup with its mediator, adds it over the current screen and gives it a record. The record's
 * execute_event is the name under which the popup answers. The screen and the bottom popups'
 * position arrive in separate notifications and must come before the request that uses them.
 */
#include "app/view/mediator/PelivoDialogNavigatorMediator.h"

#include <QWidget>

#include "app/constant/AppConst.h"
#include "app/view/component/CameraSelectPopupView.h"
#include "app/view/component/ChatFinishChoicePopupView.h"
#include "app/view/component/ChatFinishConfirmPopupView.h"
#include "app/view/component/ChoiceDialog.h"
#include "app/view/component/ChoicePopupView.h"
#include "app/view/component/ConfirmDialog.h"
#include "app/view/component/ConfirmPopupView.h"
#include "app/view/component/UserReportPopupView.h"
#include "app/view/mediator/CameraSelectPopupMediator.h"
#include "app/view/mediator/ChatFinishChoicePopupViewMediator.h"
#include "app/view/mediator/ChatFinishConfirmPopupViewMediator.h"
#include "app/view/mediator/ChoiceDialogMediator.h"
#include "app/view/mediator/ChoicePopupViewMediator.h"
#include "app/view/mediator/ConfirmDialogMediator.h"
#include "app/view/mediator/ConfirmPopupViewMediator.h"
#include "app/view/mediator/UserReportPopupViewMediator.h"
#include "mvc/Facade.h"
#include "platform/ui/ModalPopupHost.h"

using C = AppConst;
using Nav = PelivoDialogNavigatorMediator;

namespace {

// Keys of the record given to a popup. title and message are also the keys read from the bodies of
// requests that bring their own texts.
const QString TITLE = QStringLiteral("title");
const QString MESSAGE = QStringLiteral("message");
const QString YES = QStringLiteral("yes_btn");
const QString NO = QStringLiteral("no_btn");
const QString COLOR = QStringLiteral("color");
const QString WIDTH = QStringLiteral("width");
const QString HEIGHT = QStringLiteral("height");
const QString EXECUTE = QStringLiteral("execute_event");

}  // namespace

// A new request needs an entry here and also a branch in recordFor, whose final return is the
// connect-error record and catches whatever no branch matched. Three requests share ERROR_DIALOG,
// so any of them is closed through the same slot.
const QHash<QString, Nav::Opening>& Nav::openings() {
    // Built on the first call and kept for later ones.
    static const QHash<QString, Opening> table{
        {C::VIEW_SHOW_REGIST_NO_HANDLE_ERROR, {ERROR_DIALOG, Kind::ConfirmDialog, Place::Centred}},
        {C::VIEW_SHOW_ERROR_DIALOG, {ERROR_DIALOG, Kind::ConfirmDialog, Place::Centred}},
        {C::MODEL_CONNECT_ERROR, {ERROR_DIALOG, Kind::ConfirmDialog, Place::Centred}},
        {C::VIEW_SHOW_REQUEST_CHAT_CALL_VIEW, {REQUEST_CHAT_CALL, Kind::ChoicePopup, Place::Bottom}},
        {C::VIEW_SHOW_BLOCK_USER_VIEW, {REQUEST_BLOCK_USER, Kind::ChoicePopup, Place::Bottom}},
        {C::VIEW_SHOW_REPORT_USER_VIEW, {REPORT_USER, Kind::ReportPopup, Place::Bottom}},
        {C::VIEW_SHOW_CHAT_CALLING_VIEW, {CHAT_CALLING, Kind::ConfirmPopup, Place::Bottom}},
        {C::VIEW_SHOW_CHAT_CALLING_STOP_VIEW,
         {CHAT_CALLING_STOP, Kind::ConfirmPopup, Place::Bottom}},
        {C::VIEW_SHOW_CHAT_CALL_REQUEST_DIALOG,
         {CHAT_CALL_REQUEST_DIALOG, Kind::ChoiceDialog, Place::Centred}},
        {C::VIEW_SHOW_CAMERA_SELECT_VIEW, {CAMERA_SELECT, Kind::CameraSelect, Place::Centred}},
        {C::VIEW_SHOW_CHAT_FINISH_CHOICE_VIEW,
         {CHAT_FINISH_CHOICE, Kind::FinishChoice, Place::Centred}},
        {C::VIEW_SHOW_CHAT_FINISH_CONFIRM_VIEW,
         {CHAT_FINISH_CONFIRM, Kind::FinishConfirm, Place::Centred}},
        {C::VIEW_SHOW_SUCCESS_REPORT_USER_VIEW,
         {SUCCESS_REPORT_USER, Kind::ConfirmPopup, Place::Bottom}},
        {C::VIEW_SHOW_CONNECT_SERVER_FAILED,
         {CONNECT_CLOSE_DIALOG, Kind::ConfirmDialog, Place::Centred}},
    };
    return table;
}

// Several names may close one slot, as with the report thanks, closed by its button or by a timer.
// CONNECT_CLOSE_DIALOG has no entry: its dialog is a ConfirmDialog, which is taken off before it
// answers.
const QHash<QString, Nav::Slot>& Nav::closings() {
    static const QHash<QString, Slot> table{
        {C::VIEW_CLOSE_REGIST_USER_NO_HANDLE_CONFIRM_DIALOG, ERROR_DIALOG},
        {C::VIEW_CLOSE_CONFIRM_DIALOG, ERROR_DIALOG},
        {C::VIEW_CLOSE_REQUEST_CHAT_CALL_VIEW, REQUEST_CHAT_CALL},
        {C::VIEW_CLOSE_BLOCK_USER_VIEW, REQUEST_BLOCK_USER},
        {C::VIEW_CLOSE_REPORT_USER_VIEW, REPORT_USER},
        {C::VIEW_CLOSE_CHAT_CALLING_VIEW, CHAT_CALLING},
        {C::VIEW_CLOSE_CHAT_CALLING_STOP_VIEW, CHAT_CALLING_STOP},
        {C::VIEW_CLOSE_CHAT_CALL_REQUEST_VIEW, CHAT_CALL_REQUEST_DIALOG},
        {C::VIEW_CLOSE_CAMERA_SELECT_VIEW, CAMERA_SELECT},
        {C::VIEW_CLOSE_CHAT_FINISH_CHOICE_VIEW, CHAT_FINISH_CHOICE},
        {C::VIEW_CLOSE_CHAT_FINISH_CONFIRM_VIEW, CHAT_FINISH_CONFIRM},
        {C::VIEW_CLOSE_SUCCESS_REPORT_USER_VIEW, SUCCESS_REPORT_USER},
        {C::VIEW_CLOSE_SUCCESS_REPORT_USER_VIEW_FROM_TIMER, SUCCESS_REPORT_USER},
    };
    return table;
}

QStringList Nav::listNotificationInterests() const {
    QStringList names{C::VIEW_ACTIVE_CURRENT_VIEW, C::VIEW_SEND_POPUP_VIEW_BASE_DATA,
                      C::CONTROLLER_SUCCESS_DEACTIVE_TIME_OUT_PROCCESS, C::CLOSE_PROCESS};
    // The table keys are the subscriptions, so a new entry in either table is listened to without
    // a change here.
    names << openings().keys() << closings().keys();
    return names;
}

void Nav::handleNotification(const mvc::Notification& notification) {
    const QString& name = notification.getName();
    if (name == C::VIEW_ACTIVE_CURRENT_VIEW) {
        // A body without a widget under view clears the current screen, and later popups then have
        // nothing to be laid over.
        currentActiveView_ =
            qobject_cast<QWidget*>(notification.value(QStringLiteral("view")).value<QObject*>());
    } else if (name == C::VIEW_SEND_POPUP_VIEW_BASE_DATA) {
        // Positions are truncated towards zero, so a y of 812.6 becomes 812.
        popupViewY_ = static_cast<int>(notification.value(QStringLiteral("y")).toDouble());
        popupViewHeight_ =
            static_cast<int>(notification.value(QStringLiteral("height")).toDouble());
    } else if (name == C::CONTROLLER_SUCCESS_DEACTIVE_TIME_OUT_PROCCESS ||
               name == C::CLOSE_PROCESS) {
        // Both the inactivity timeout and the closing process clear all popups, whichever slot
        // they are in.
        hideAllDialog();
    } else if (openings().contains(name)) {
        open(name, notification);
    } else if (closings().contains(name)) {
        // Closing affects this slot alone; a request for a slot that holds no popup does nothing.
        closeSlot(closings().value(name));
    }
}

// The record each open request gives its popup.
QVariantMap Nav::recordFor(const QString& request, const QVariantMap& body) const {
    // Popups are made as wide as the current screen; without a screen the width is 0.
    const int width = currentActiveView_ ? currentActiveView_->width() : 0;
    // Builds the record shared by the coloured popups. The height is the one last received with
    // the popup base data, 0 until then.
    const auto coloured = [&](const QString& title, const QString& message, const QString& yes,
                              const QString& no, int color, const QString& answer) {
        QVariantMap record{{TITLE, title}, {MESSAGE, message}, {YES, yes},  {COLOR, color},
                           {WIDTH, width}, {HEIGHT, popupViewHeight_}, {EXECUTE, answer}};
        // One-button popups pass an empty no, and their record then lacks the no_btn key
        // altogether instead of holding an empty text.
        if (!no.isEmpty()) record.insert(NO, no);
        return record;
    };
    // The plain dialogs get no colour, width or height in their record.
    if (request == C::VIEW_SHOW_REGIST_NO_HANDLE_ERROR) {
        return {{TITLE, TITLE_FAILED_REGIST_USER_NO_HANDLE},
                {MESSAGE, MSG_FAILED_REGIST_USER_NO_HANDLE},
                {EXECUTE, C::VIEW_CLOSE_REGIST_USER_NO_HANDLE_CONFIRM_DIALOG}};
    }
    // The sender supplies both texts; a missing one becomes an empty string.
    if (request == C::VIEW_SHOW_ERROR_DIALOG || request == C::MODEL_CONNECT_ERROR) {
        return {{TITLE, body.value(TITLE).toString()},
                {MESSAGE, body.value(MESSAGE).toString()},
                {EXECUTE, C::VIEW_CLOSE_CONFIRM_DIALOG}};
    }
    if (request == C::VIEW_SHOW_REQUEST_CHAT_CALL_VIEW) {
        return coloured(TITLE_CHAT_REQUEST, MSG_CHAT_REQUEST, CHAT_REQUEST_YES, CHAT_REQUEST_NO,
                        C::COLOR_CHAT_DIALOG_BACKGROUND, C::VIEW_CONFIRM_REQUEST_CHAT_CALL);
    }
    if (request == C::VIEW_SHOW_BLOCK_USER_VIEW) {
        return coloured(TITLE_BLOCK_USER, MSG_BLOCK_USER, BLOCK_YES, BLOCK_NO,
                        C::COLOR_BLOCK_BACKGROUND, C::VIEW_CONFIRM_BLOCK_USER);
    }
    if (request == C::VIEW_SHOW_REPORT_USER_VIEW) {
        return coloured(TITLE_REPORT_USER, MSG_REPORT_USER, REPORT_YES, REPORT_NO,
                        C::COLOR_REPORT_BACKGROUND, C::VIEW_CONFIRM_REPORT_USER);
    }
    // The answer is not a closing name, so pressing cancel leaves this popup up until
    // VIEW_CLOSE_CHAT_CALLING_VIEW arrives or another popup opens.
    if (request == C::VIEW_SHOW_CHAT_CALLING_VIEW) {
        return coloured(TITLE_CHAT_CALLING, MSG_CHAT_CALLING, CANCEL_YES, {},
                        C::COLOR_CHAT_DIALOG_BACKGROUND, C::VIEW_CONFIRM_CANCEL_REQUEST_CHAT_CALL);
    }
    // The answer is itself a closing name: the press comes back to handleNotification, which finds
    // the slot in closings and closes it.
    if (request == C::VIEW_SHOW_CHAT_CALLING_STOP_VIEW) {
        return coloured(TITLE_CHAT_CALLING_STOP, body.value(MESSAGE).toString(), CONFIRM, {},
                        C::COLOR_CHAT_DIALOG_BACKGROUND, C::VIEW_CLOSE_CHAT_CALLING_STOP_VIEW);
    }
    // The caller's name is put before the fixed text, so abc gives "abc さんからのクエストが来ました。". The
    // answer goes to ChatCallReceiverMediator, which turns the index into accept or deny.
    if (request == C::VIEW_SHOW_CHAT_CALL_REQUEST_DIALOG) {
        return {{TITLE, TITLE_REQUEST_CHAT_CALL},
                {MESSAGE, body.value(QStringLiteral("caller_handle_name")).toString() +
                              MSG_REQUEST_CHAT_CALL},
                {YES, REQUEST_CHAT_CALL_YES},
                {NO, REQUEST_CHAT_CALL_NO},
                {EXECUTE, C::VIEW_CLOSE_CHAT_CALL_REQUEST_CONFIRM_DIALOG}};
    }
    // The picker gets the request's body unchanged, since its mediator reads the camera names from
    // it.
    if (request == C::VIEW_SHOW_CAMERA_SELECT_VIEW) return body;
    if (request == C::VIEW_SHOW_CHAT_FINISH_CHOICE_VIEW) {
        QVariantMap record = coloured(TITLE_CHAT_FINISH_CHOISE, {}, FINISH_YES, FINISH_NO,
                                      C::COLOR_CHAT_FINISH_DIALOG_BACKGROUND,
                                      C::VIEW_CONFIRM_CHAT_FINISH);
        // The base data height belongs to the bottom popups; this one is centred, so the key is
        // dropped.
        record.remove(HEIGHT);
        return record;
    }
    if (request == C::VIEW_SHOW_CHAT_FINISH_CONFIRM_VIEW) {
        QVariantMap record = coloured(TITLE_CHAT_FINISH_CONFIRM, {}, FINISH_CONFIRM, {},
                                      C::COLOR_CHAT_FINISH_DIALOG_BACKGROUND,
                                      C::VIEW_CLOSE_CHAT_FINISH_CONFIRM_VIEW);
        // Dropped for the same reason as in the finish question above.
        record.remove(HEIGHT);
        return record;
    }
    if (request == C::VIEW_SHOW_SUCCESS_REPORT_USER_VIEW) {
        return coloured(TITLE_SUCCESS_REPORT_USER, MSG_SUCCESS_REPORT_USER, CONFIRM, {},
                        C::COLOR_REPORT_BACKGROUND, C::VIEW_CLOSE_SUCCESS_REPORT_USER_VIEW);
    }
    // The connect-error dialog.
    return {{TITLE, TITLE_CONNECT_FAILD},
            {MESSAGE, MSG_CONNECT_FAILD},
            {EXECUTE, C::VIEW_BACK_TO_REGISTER_USER_VIEW}};
}

// Makes the popup and registers its mediator, as the popup does when it is added.
AppPopupView* Nav::make(Kind kind) {
    // Without a facade the popup is still made, but nothing keeps its mediator.
    mvc::Facade* core = facade();
    // Generic so that each mediator is built with the concrete popup type, while the caller sees
    // the common base.
    const auto registered = [core](auto* popup, std::shared_ptr<mvc::Mediator> mediator) {
        if (core) core->registerMediator(mediator);
        return popup;
    };
    // One kind can serve several slots: ERROR_DIALOG and CONNECT_CLOSE_DIALOG both use
    // ConfirmDialogMediator and so the same mediator name. This is one more reason to close the
    // old popup before making the next.
    switch (kind) {
        case Kind::ChoiceDialog: {
            auto* p = new ChoiceDialog;
            return registered(p, std::make_shared<ChoiceDialogMediator>(p));
        }
        case Kind::ConfirmDialog: {
            auto* p = new ConfirmDialog;
            return registered(p, std::make_shared<ConfirmDialogMediator>(p));
        }
        case Kind::ChoicePopup: {
            auto* p = new ChoicePopupView;
            return registered(p, std::make_shared<ChoicePopupViewMediator>(p));
        }
        case Kind::ConfirmPopup: {
            auto* p = new ConfirmPopupView;
            return registered(p, std::make_shared<ConfirmPopupViewMediator>(p));
        }
        case Kind::ReportPopup: {
            auto* p = new UserReportPopupView;
            return registered(p, std::make_shared<UserReportPopupViewMediator>(p));
        }
        case Kind::CameraSelect: {
            auto* p = new CameraSelectPopupView;
            return registered(p, std::make_shared<CameraSelectPopupMediator>(p));
        }
        case Kind::FinishChoice: {
            auto* p = new ChatFinishChoicePopupView;
            return registered(p, std::make_shared<ChatFinishChoicePopupViewMediator>(p));
        }
        case Kind::FinishConfirm: {
            auto* p = new ChatFinishConfirmPopupView;
            return registered(p, std::make_shared<ChatFinishConfirmPopupViewMediator>(p));
        }
    }
    // Reached only by a value outside Kind.
    return nullptr;
}

void Nav::open(const QString& request, const mvc::Notification& notification) {
    const Opening opening = openings().value(request);
    // Must run before the new popup is stored, or it would close that one too. It also keeps the
    // rule of one popup at a time, even when the same request comes twice.
    hideAllDialog();
    AppPopupView* popup = make(opening.kind);
    slots_[opening.slot] = popup;
    QWidget* screen = currentActiveView_;
    // With no screen announced, or with the last one destroyed, the popup is neither added nor
    // given a record.
    if (!screen) return;
    // Both branches add the popup, give it its record and only then place it, so placing follows
    // the size handed over in the record. A bottom popup starts at the screen's left edge, at the
    // y last received: with 600, at (0, 600).
    if (opening.place == Place::Bottom) {
        addModal(popup, screen);
        popup->setData(recordFor(request, notification.getBody()));
        ui::ModalPopupHost::placeAt(popup, screen, QPoint(0, popupViewY_));
    } else {
        // Here the record, including the screen's width, is taken before the popup is added; the
        // bottom branch takes it afterwards.
        const QVariantMap record = recordFor(request, notification.getBody());
        addModal(popup, screen);
        popup->setData(record);
        ui::ModalPopupHost::centreOver(popup, screen);
    }
}

void Nav::addModal(AppPopupView* popup, QWidget* screen) {
    ui::ModalPopupHost::add(popup, screen);
    // Sent once the popup lies over the screen and before open calls setData, so listeners to
    // createComplete run without the record.
    emit popup->createComplete();
}

void Nav::closeSlot(Slot slot) {
    // The guarded pointer is null when the slot was never filled or its popup has been destroyed,
    // and nothing is called then.
    if (AppPopupView* popup = slots_[slot]) popup->closeDialog();
    // Emptied at once, so a second close request does not reach the same popup even if it still
    // exists.
    slots_[slot] = nullptr;
}

void Nav::hideAllDialog() {
    // Empty slots cost nothing, so this can be called at any time and repeatedly. The base class's
    // dealloc also ends up here.
    for (int slot = 0; slot < SLOT_COUNT; ++slot) closeSlot(Slot(slot));
}
