/*
 * Connects the video chat screen to the stream, the message list and the chat's ending. Once the
 * view is created it announces itself, starts publishing and playing, and then makes the message
 * list; messages that came earlier wait in early_. The microphone label and the input field change
 * on the server's answer, not on the tap. An end of chat, whether asked for, caused by the partner
 * or by a lost connection, passes through VIEW_END_VIDEO_CHAT, and chatEnded_ and connectionLost_
 * decide which dialog follows.
 */
#include "app/view/mediator/VideoChatViewMediator.h"

#include "app/constant/AppConst.h"
#include "app/constant/MsgConst.h"
#include "app/model/RtmpProxy.h"
#include "app/util/MachineDependentUtils.h"
#include "app/view/component/VideoChatView.h"
#include "app/view/component/subview/MessageListModel.h"
#include "app/view/component/subview/MessageListView.h"
#include "mvc/Facade.h"
#include "platform/ui/PillButton.h"
#include "platform/ui/TextInput.h"

using C = AppConst;

namespace {

// Blank, tab, carriage return, line feed and form feed.
QString trimmedText(const QString& text) {
    // The two ends move inward until they meet text. For a blank, a tab, "Hi" and a line feed,
    // begin stops at 2 and end at 4, giving "Hi". In an all-blank text begin reaches end and the
    // result is empty.
    int begin = 0;
    int end = text.size();
    const auto blank = [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
    };
    while (begin < end && blank(text.at(begin))) ++begin;
    while (end > begin && blank(text.at(end - 1))) --end;
    return text.mid(begin, end - begin);
}

}  // namespace

VideoChatViewMediator::VideoChatViewMediator(VideoChatView* view) : ViewMediator(NAME, view) {
    connect(view, &ui::View::createComplete, this, &VideoChatViewMediator::onCreateComplete);
    connect(view, &VideoChatView::resizeVideoArea, this, &VideoChatViewMediator::onResizeVideoArea);
    connect(view, &VideoChatView::softKeyboardActivate, this,
            &VideoChatViewMediator::onSoftKeyboardActivate);
    connect(view, &VideoChatView::softKeyboardDeactivate, this,
            &VideoChatViewMediator::onSoftKeyboardDeactivate);
    connect(view, &VideoChatView::clickSendMessage, this, &VideoChatViewMediator::onSend);
    connect(view, &VideoChatView::clickMicSwitch, this, &VideoChatViewMediator::onMicSwitch);
    connect(view, &VideoChatView::clickCamSwitch, this,
            [this] { sendNotification(C::VIEW_GET_CAMERA_INFO); });
    connect(view, &VideoChatView::clickExitChat, this,
            [this] { sendNotification(C::VIEW_SHOW_CHAT_FINISH_CHOICE_VIEW); });
}

VideoChatView* VideoChatViewMediator::screen() const { return static_cast<VideoChatView*>(view()); }

QStringList VideoChatViewMediator::listNotificationInterests() const {
    return {C::MODEL_SUCCESS_MIC_ON,
            C::MODEL_SUCCESS_MIC_OFF,
            C::MODEL_SUCCESS_SEND_MESSAGE,
            C::MODEL_FAILED_SEND_MESSAGE,
            C::MODEL_GET_MESSAGE,
            C::CONTROLLER_SUCCESS_GET_CAMERA_INFO,
            C::MODEL_FAILED_REQUEST_CAM_OFF,
            C::MODEL_FAILED_REQUEST_CAM_ON,
            C::MODEL_FAILED_REQUEST_CHANGE_CAMERA_ROTATION,
            C::VIEW_CONFIRM_CHAT_FINISH,
            C::MODEL_FAILED_REQUEST_END_CHAT,
            C::MODEL_SUCCESS_REQUEST_END_CHAT,
            C::MODEL_GET_PARTNER_END_CHAT,
            C::CONTROLLER_SUCCESS_END_VIDEO_CHAT,
            C::VIEW_CLOSE_CHAT_FINISH_CONFIRM_VIEW,
            C::MODEL_FAILED_CONNECT_SERVER};
}

void VideoChatViewMediator::handleNotification(const mvc::Notification& notification) {
    if (!screen()) return;
    const QString& name = notification.getName();
    const QVariantMap& body = notification.getBody();
    if (name == C::MODEL_SUCCESS_MIC_ON || name == C::MODEL_SUCCESS_MIC_OFF) {
        // Changed only by the confirmed state, so onMicSwitch() asks for the opposite of what is
        // really on, and a second tap before the answer repeats the same request.
        micStatus_ = name == C::MODEL_SUCCESS_MIC_ON;
        setMicLabel(micStatus_);
    } else if (name == C::MODEL_SUCCESS_SEND_MESSAGE) {
        // The field is reset on success alone; after a failed send the typed text is still there
        // to try again.
        resetInput();
    } else if (name == C::MODEL_GET_MESSAGE) {
        addLine(body.value(QStringLiteral("message")).toString());
    } else if (name == C::CONTROLLER_SUCCESS_GET_CAMERA_INFO) {
        sendNotification(C::VIEW_SHOW_CAMERA_SELECT_VIEW, body);
    } else if (name == C::MODEL_FAILED_SEND_MESSAGE || name == C::MODEL_FAILED_REQUEST_CAM_OFF ||
               name == C::MODEL_FAILED_REQUEST_CAM_ON ||
               name == C::MODEL_FAILED_REQUEST_CHANGE_CAMERA_ROTATION ||
               name == C::MODEL_FAILED_REQUEST_END_CHAT) {
        sendNotification(C::VIEW_SHOW_ERROR_DIALOG, body);
    } else if (name == C::VIEW_CONFIRM_CHAT_FINISH) {
        // A missing index becomes -1 rather than 0, the value PopupViewMediator uses for the
        // negative button, so a body without one is not mistaken for that answer.
        const int index = body.value(QStringLiteral("index"), -1).toInt();
        if (index == C::CHOICE_POPUP_OK) sendNotification(C::VIEW_REQUEST_END_CHAT);
        if (index == C::CHOICE_POPUP_NO) sendNotification(C::VIEW_CLOSE_CHAT_FINISH_CHOICE_VIEW);
    } else if (name == C::MODEL_SUCCESS_REQUEST_END_CHAT || name == C::MODEL_GET_PARTNER_END_CHAT) {
        sendNotification(C::VIEW_END_VIDEO_CHAT);
    } else if (name == C::MODEL_FAILED_CONNECT_SERVER) {
        onConnectionLost();
    } else if (name == C::CONTROLLER_SUCCESS_END_VIDEO_CHAT) {
        // Set before the dialog is requested, so a connection lost from now on goes straight to
        // the connect-error dialog instead of ending the chat twice.
        chatEnded_ = true;
        sendNotification(connectionLost_ ? C::VIEW_SHOW_CONNECT_SERVER_FAILED
                                         : C::VIEW_SHOW_CHAT_FINISH_CONFIRM_VIEW);
    } else if (name == C::VIEW_CLOSE_CHAT_FINISH_CONFIRM_VIEW) {
        sendNotification(C::VIEW_CLOSE_VIDEO_CHAT_VIEW);
    }
}

// Without a connection nothing behind this screen works any more: the chat ends here, and the
// connect-error dialog leads to a fresh registration, as on the user list.
void VideoChatViewMediator::onConnectionLost() {
    connectionLost_ = true;
    // Lost during the chat: the end is requested first, and its success notification then finds
    // connectionLost_ set and shows the connect error. Lost after the end: that notification has
    // already passed, so the dialog is requested directly.
    sendNotification(chatEnded_ ? C::VIEW_SHOW_CONNECT_SERVER_FAILED : C::VIEW_END_VIDEO_CHAT);
}

// A core without the call client (a screen shown on its own) has no connection to ask about.
bool VideoChatViewMediator::connectionGone() const {
    const auto client = facade() ? facade()->retrieveProxy<RtmpProxy>(RtmpProxy::NAME) : nullptr;
    return client && !client->connected();
}

void VideoChatViewMediator::onCreateComplete() {
    VideoChatView* v = screen();
    connect(v->inputMsg(), &ui::TextInput::focusIn, this, &VideoChatViewMediator::onFocusIn);
    connect(v->inputMsg(), &ui::TextInput::focusOut, this, &VideoChatViewMediator::onFocusOut);
    sendNotification(C::VIEW_ACTIVE_CURRENT_VIEW,
                     {{QStringLiteral("view"), QVariant::fromValue<QObject*>(v)}});
    // A loss in the turn that started the chat came before this screen could hear it.
    if (connectionGone()) {
        onConnectionLost();
    } else {
        sendNotification(C::VIEW_PUBLISH_START);
        sendNotification(C::VIEW_PUBLISH_VIDEO);
        sendNotification(C::VIEW_PUBLISH_AUDIO);
        sendNotification(C::VIEW_PLAY_START);
    }
    // Receivers of the notifications above may have closed the screen, so it is checked again
    // before its parts are used.
    if (!screen()) return;
    resetInput();
    lines_.clear();
    screen()->chatLogArea()->lines()->setLines({});
    // Must come before the replay below, or addLine() would put the messages back into early_.
    listMade_ = true;
    // Empties early_ while keeping the messages in order of arrival, so they reach the list as the
    // partner sent them.
    const QStringList early = std::exchange(early_, {});
    for (const QString& message : early) addLine(message);
}

void VideoChatViewMediator::resetInput() {
    // The hint is real text in the field, told apart from typed text by comparing with
    // DEFAULT_CHAT_TEXT. onFocusIn() and onSend() rely on that same constant.
    screen()->inputMsg()->setText(MsgConst::DEFAULT_CHAT_TEXT);
    screen()->inputMsg()->setTextColor(COLOR_PLACEHOLDER);
}

void VideoChatViewMediator::onFocusIn() {
    // Typed text is left alone; only the hint is cleared when the field gains focus.
    if (screen()->inputMsg()->text() != MsgConst::DEFAULT_CHAT_TEXT) return;
    screen()->inputMsg()->clear();
    screen()->inputMsg()->setTextColor(COLOR_TYPING);
}

void VideoChatViewMediator::onFocusOut() {
    // A field left with nothing but blanks gets the hint back.
    if (trimmedText(screen()->inputMsg()->text()).isEmpty()) {
        resetInput();
    } else {
        screen()->inputMsg()->setTextColor(COLOR_TYPED);
    }
}

void VideoChatViewMediator::onSend() {
    const QString text = screen()->inputMsg()->text();
    // Trimming serves only this test: the message goes out with its leading and trailing blanks.
    // The hint itself is never sent.
    if (trimmedText(text).isEmpty() || text == MsgConst::DEFAULT_CHAT_TEXT) return;
    sendNotification(
        C::VIEW_REQUEST_SEND_MESSAGE,
        {{QStringLiteral("msg"), MachineDependentUtils::convertMachineDependent(text, C::REPLACE_WORD)}});
}

void VideoChatViewMediator::onMicSwitch() {
    sendNotification(C::VIEW_SET_MIC_ON_OFF, {{QStringLiteral("micStatusOn"), !micStatus_}});
}

void VideoChatViewMediator::addLine(const QString& message) {
    if (!listMade_) {
        early_.append(message);
        return;
    }
    const QVariantMap line{{QStringLiteral("message"), message},
                           {QStringLiteral("backgroundColor"), QVariant()}};
    // lines_ keeps the same rows as the list's model, so both are appended here and both are
    // emptied in onCreateComplete().
    lines_.append(line);
    MessageListView* list = screen()->chatLogArea();
    list->lines()->append(line);
    list->scrollToEnd();
}

void VideoChatViewMediator::setMicLabel(bool on) {
    screen()->switchMic()->setText(on ? MsgConst::MIC_ON : MsgConst::MIC_OFF);
}

void VideoChatViewMediator::onResizeVideoArea() {
    VideoChatView* v = screen();
    if (!v) return;
    const int gap = v->chatViewGap();
    // The log and controls take what remains below the video and the input row. With heights 300
    // and 50 and a gap of 10, top is 370, and a view 800 high leaves 430.
    const int top = v->videoArea()->height() + v->chatArea()->height() + 2 * gap;
    v->chatLogAreaAndControllArea()->setGeometry(0, top, v->width(), v->height() - top);
}

void VideoChatViewMediator::onSoftKeyboardActivate(int keyboardTop) {
    QWidget* row = screen()->chatArea();
    // A top of 0 is taken as no position, and a row that already ends above the keyboard stays
    // put. A row at 700, 50 high, with the keyboard at 500 ends at 750 and moves to 450.
    if (keyboardTop == 0 || row->y() + row->height() <= keyboardTop) return;
    // 0 means nothing is stored yet. If the keyboard then grows to 400, the row moves on from 450
    // to 350, but the stored 700 is kept as the place to return to.
    if (originalInputTextY_ == 0) originalInputTextY_ = row->y();
    row->move(row->x(), keyboardTop - row->height());
}

void VideoChatViewMediator::onSoftKeyboardDeactivate() {
    // With no stored position the row was not moved, so there is nothing to put back.
    if (originalInputTextY_ == 0) return;
    QWidget* row = screen()->chatArea();
    row->move(row->x(), originalInputTextY_);
}
