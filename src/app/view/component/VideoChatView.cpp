/*
 * Arranges a video chat screen by hand: the video area on top with the small local picture over
 * it, and the input row below. resizeEvent() and initialize() both run layoutChildren(); when that
 * changes the video area's size, the event filter emits resizeVideoArea, and a receiver of that
 * signal places the column of chat lines and controls. Soft keyboard events are passed on as
 * signals of this view. When removeFromNavigator is emitted, leave() cuts the filter and the
 * keyboard connections and then tells both clips to leave.
 */
#include "app/view/component/VideoChatView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QtMath>
#include <QVBoxLayout>

#include "app/view/AppLook.h"
#include "app/view/AppStyle.h"
#include "app/view/component/subview/MainVideo.h"
#include "app/view/component/subview/MessageListView.h"
#include "app/view/component/subview/SubVideo.h"
#include "app/view/component/subview/VideoChatViewInnerClass0.h"
#include "platform/runtime/RuntimeServices.h"
#include "platform/runtime/SoftKeyboard.h"
#include "platform/ui/PillButton.h"
#include "platform/ui/Scale.h"
#include "platform/ui/TextInput.h"

namespace {

// Makes a plain widget owned by its parent. With no fill given, no colour is set on it.
QWidget* named(const QString& name, QWidget* parent, const QString& fill = {}) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    if (!fill.isEmpty()) AppLook::fill(widget, fill);
    return widget;
}

}  // namespace

// The initialisers use earlier members as parents, and C++ runs them in the order the fields are
// declared in the class. Moving chatView_ below videoArea_ there, for example, would pass on a
// pointer that is not yet set. The order also stacks the areas: localVideoArea_ is made after
// remoteVideoArea_ and so lies above it.
VideoChatView::VideoChatView(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent)
    : AppScreenView(core, std::move(makeMediator), parent),
      chatView_(named(QStringLiteral("chat_view"), content())),
      videoArea_(named(QStringLiteral("video_area"), chatView_, AppStyle::VIDEO_GROUND)),
      remoteVideoArea_(named(QStringLiteral("remote_video_area"), videoArea_)),
      localVideoArea_(named(QStringLiteral("local_video_area"), videoArea_)),
      mainVideo_(new MainVideo(remoteVideoArea_)),
      subVideo_(new SubVideo(localVideoArea_)),
      chatArea_(named(QStringLiteral("chat_area"), chatView_)),
      inputMsg_(new ui::TextInput(chatArea_)),
      chatLogAndControl_(named(QStringLiteral("chat_log_area_and_controll_area"), chatView_)),
      chatLogArea_(new MessageListView(chatLogAndControl_)),
      switchMic_(AppLook::button(QStringLiteral("switch_mic"), QStringLiteral("マイク"),
                                 nullptr, AppLook::Kind::Secondary)) {
    setObjectName(QStringLiteral("VideoChatView"));
    buildVideoArea();
    buildChatArea();
    buildChatLogAndControls();
    videoArea_->installEventFilter(this);
    followSoftKeyboard();
    connect(this, &View::removeFromNavigator, this, &VideoChatView::leave);
}

// The keyboard is a shared service and not owned by this view. Giving this view as the context of
// both connections makes Qt drop them when the view is destroyed.
void VideoChatView::followSoftKeyboard() {
    runtime::SoftKeyboard& keyboard = runtime::RuntimeServices::softKeyboard();
    connect(&keyboard, &runtime::SoftKeyboard::activated, this,
            [this] { emit softKeyboardActivate(softKeyboardTop()); });
    connect(&keyboard, &runtime::SoftKeyboard::deactivated, this,
            &VideoChatView::softKeyboardDeactivate);
}

// The keyboard's top edge where the input row's position is counted; 0 when the platform does
// not know where the keyboard is.
int VideoChatView::softKeyboardTop() const {
    const QRectF keyboard = runtime::RuntimeServices::softKeyboard().rectangle();
    // A rectangle that has a size but starts at 0 counts as unknown too.
    if (keyboard.isEmpty() || keyboard.top() == 0) return 0;
    // Converts from the window's coordinates to those of chatView_, rounding down. With the chat
    // view starting 80 pixels below the window's top, a keyboard edge at 900.5 becomes 820.
    return qFloor(chatView_->mapFrom(window(), keyboard.topLeft()).y());
}

// The backgrounds are made after the video widgets and would cover them, as Qt puts a new child on
// top; lower() moves them to the bottom. layoutChildren() gives them their size.
void VideoChatView::buildVideoArea() {
    named(QStringLiteral("remoto_video_img_background"), remoteVideoArea_, AppStyle::VIDEO_GROUND)
        ->lower();
    named(QStringLiteral("local_video_area_img_background"), localVideoArea_, AppStyle::SURFACE)
        ->lower();
}

void VideoChatView::buildChatArea() {
    // This background stays out of the row layout. layoutChildren() finds it by this object name
    // to size it, so the two strings have to match.
    named(QStringLiteral("chat_area_background"), chatArea_, AppStyle::SURFACE)->lower();
    inputMsg_->setObjectName(QStringLiteral("input_msg"));
    inputMsg_->setFont(AppLook::font(AppStyle::FONT_BODY));
    inputMsg_->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFFFF; border: none; "
                                            "border-radius: %1px; padding: 0 %2px; }")
                                 .arg(ui::Scale::px(12))
                                 .arg(ui::Scale::px(16)));
    auto* row = new QHBoxLayout(chatArea_);
    const int gap = ui::Scale::px(AppStyle::GAP);
    row->setContentsMargins(gap, gap / 2, gap, gap / 2);
    row->setSpacing(gap);
    row->addWidget(inputMsg_, 1);
    auto* send = AppLook::button(QStringLiteral("send_msg"), QStringLiteral("送信"), chatArea_);
    send->setFixedWidth(ui::Scale::px(AppStyle::SEND_BUTTON_WIDTH));
    row->addWidget(send);
    connect(send, &QPushButton::clicked, this, &VideoChatView::clickSendMessage);
}

void VideoChatView::buildChatLogAndControls() {
    chatLogArea_->setObjectName(QStringLiteral("chat_log_area"));
    // Qt's item views do not take ownership of a delegate, so the list is also given as its
    // parent, which deletes it.
    chatLogArea_->setItemDelegate(new VideoChatViewInnerClass0(chatLogArea_));
    auto* controls = named(QStringLiteral("control_area"), chatLogAndControl_);
    auto* row = new QHBoxLayout(controls);
    const int gap = ui::Scale::px(AppStyle::GAP);
    row->setContentsMargins(gap, 0, gap, gap);
    row->setSpacing(gap);
    auto* cam = AppLook::button(QStringLiteral("switch_cam"), QStringLiteral("カメラ"), controls,
                                AppLook::Kind::Secondary);
    auto* exit = AppLook::button(QStringLiteral("exit_chat"), QStringLiteral("終了"), controls,
                                 AppLook::Kind::Destructive);
    // The button was created without a parent, before the control area existed; from here on the
    // area owns it.
    switchMic_->setParent(controls);
    row->addWidget(switchMic_, 1);
    row->addWidget(cam, 1);
    row->addWidget(exit, 1);
    auto* column = new QVBoxLayout(chatLogAndControl_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(gap);
    // The chat lines take the spare height, and the controls stay at the bottom.
    column->addWidget(chatLogArea_, 1);
    column->addWidget(controls);
    connect(switchMic_, &QPushButton::clicked, this, &VideoChatView::clickMicSwitch);
    connect(cam, &QPushButton::clicked, this, &VideoChatView::clickCamSwitch);
    connect(exit, &QPushButton::clicked, this, &VideoChatView::clickExitChat);
}

int VideoChatView::chatViewGap() const { return ui::Scale::px(AppStyle::CHAT_VIEW_GAP); }

// The video widgets make their clips (and announce it) before the screen announces its own
// creation, which the navigator does right after this returns.
void VideoChatView::initialize() {
    AppScreenView::initialize();
    layoutChildren();
    // The area may have had its size before the mediator listened: that is its first sizing.
    emit resizeVideoArea();
    // layoutChildren() has already run, so the areas around the clips have their geometry when the
    // clips start.
    mainVideo_->initialize();
    subVideo_->initialize();
}

void VideoChatView::resizeEvent(QResizeEvent* event) {
    AppScreenView::resizeEvent(event);
    layoutChildren();
}

// Places everything but the column of chat lines and controls, which follows the video area
// through resizeVideoArea.
void VideoChatView::layoutChildren() {
    const int w = width();
    chatView_->setGeometry(0, 0, w, height());
    // The video takes its scaled height but at most half the screen: a height of 600 stays 600 on
    // a screen 1400 high and becomes 500 on one 1000 high.
    const int videoHeight = qMin(ui::Scale::px(AppStyle::VIDEO_AREA_HEIGHT), height() / 2);
    videoArea_->setGeometry(0, 0, w, videoHeight);
    remoteVideoArea_->setGeometry(0, 0, w, videoHeight);
    // Only direct children are stretched, which are the clip and its background; a recursive
    // search would also resize widgets inside the clip.
    for (QWidget* child : remoteVideoArea_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setGeometry(remoteVideoArea_->rect());
    const QSize sub = ui::Scale::size(AppStyle::SUB_VIDEO_WIDTH, AppStyle::SUB_VIDEO_HEIGHT);
    const int margin = ui::Scale::px(AppStyle::GAP);
    // Puts the local picture in the bottom right corner, one margin from both edges. With w 1000,
    // a video height of 600, a picture of 200 by 250 and a margin of 20, it starts at 780, 330.
    localVideoArea_->setGeometry(w - sub.width() - margin, videoHeight - sub.height() - margin,
                                 sub.width(), sub.height());
    for (QWidget* child : localVideoArea_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setGeometry(localVideoArea_->rect());
    chatArea_->setGeometry(0, videoHeight + chatViewGap(), w,
                           ui::Scale::px(AppStyle::CHAT_AREA_HEIGHT));
    if (QWidget* background = chatArea_->findChild<QWidget*>(QStringLiteral("chat_area_background")))
        background->setGeometry(chatArea_->rect());
}

// Watches without consuming: the event still goes to the base class, whose answer is returned. Qt
// sends a resize event after the geometry has changed, so receivers of the signal can read the new
// size.
bool VideoChatView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == videoArea_ && event->type() == QEvent::Resize) emit resizeVideoArea();
    return AppScreenView::eventFilter(watched, event);
}

// The filter and the keyboard are cut off before the clips leave, so a resize or a keyboard change
// during or after that no longer emits signals from here. disconnect(this) removes both keyboard
// connections, the lambda's too, since this view is its context.
void VideoChatView::leave() {
    videoArea_->removeEventFilter(this);
    runtime::RuntimeServices::softKeyboard().disconnect(this);
    mainVideo_->leave();
    subVideo_->leave();
}
