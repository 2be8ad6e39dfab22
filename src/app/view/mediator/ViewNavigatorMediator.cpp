/*
 * Turns notifications into pushes and pops on the view navigator, and answers the back key. A push
 * hands the navigator a factory rather than a finished screen, so make runs when the navigator
 * wants the screen and can run again for the same entry. Each screen is built with a factory for
 * its own mediator, which ties the two together when the screen initializes. Back key events come
 * straight from the runtime, not as notifications, and are connected on registration.
 */
#include "app/view/mediator/ViewNavigatorMediator.h"

#include "app/constant/AppConst.h"
#include "app/view/AppStyle.h"
#include "app/view/component/ConnectFailedView.h"
#include "app/view/component/UserInfoView.h"
#include "app/view/component/UserListView.h"
#include "app/view/component/UserRegisterView.h"
#include "app/view/component/VideoChatView.h"
#include "app/view/component/subview/MainVideo.h"
#include "app/view/component/subview/SubVideo.h"
#include "app/view/mediator/ConnectFailedViewMediator.h"
#include "app/view/mediator/MainVideoMediator.h"
#include "app/view/mediator/SubVideoMediator.h"
#include "app/view/mediator/UserInfoViewMediator.h"
#include "app/view/mediator/UserListViewMediator.h"
#include "app/view/mediator/UserRegisterViewMediator.h"
#include "app/view/mediator/VideoChatViewMediator.h"
#include "mvc/Facade.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/RuntimeServices.h"
#include "platform/ui/ModalPopupHost.h"

using C = AppConst;

namespace {

// A screen's factory that gives the screen its mediator when it initializes.
template <class View, class Mediator>
shared::ScreenView::MediatorFactory mediatorOf() {
    // The cast is unchecked, so the factory may only be given to a screen that really is a View;
    // make keeps to this by naming the same class in the constructor and in the template argument.
    return [](shared::ScreenView* view) {
        return std::make_shared<Mediator>(static_cast<View*>(view));
    };
}

// The counterpart of mediatorOf for the video widgets inside a screen, with the same rule: Widget
// must be the real class of the object that receives the factory.
template <class Widget, class Mediator>
VideoClipView::MediatorFactory widgetMediatorOf() {
    return [](VideoClipView* widget) {
        return std::make_shared<Mediator>(static_cast<Widget*>(widget));
    };
}

}  // namespace

ViewNavigatorMediator::ViewNavigatorMediator(ui::ViewNavigator* navigator)
    : Mediator(NAME, navigator), navigator_(navigator) {}

void ViewNavigatorMediator::onRegister() {
    // Without a runtime nothing is connected here, and the key reaches onBackKey only if someone
    // calls it directly.
    if (runtime::Runtime* rt = runtime::RuntimeServices::runtime()) {
        connect(rt, &runtime::Runtime::backKeyPressed, this, &ViewNavigatorMediator::onBackKey);
    }
}

// These names and the branches of handleNotification must stay in step: a name missing here is not
// asked for, and one missing there is ignored.
QStringList ViewNavigatorMediator::listNotificationInterests() const {
    return {C::VIEW_SHOW_REGISTER_USER_VIEW,
            C::CONTROLLER_SUCCESS_ACTIVE_TIME_OUT_PROCCESS,
            C::VIEW_SHOW_REGISTER_FAILED,
            C::VIEW_SHOW_USER_LIST_VIEW,
            C::VIEW_SHOW_USER_INFO_VIEW,
            C::MODEL_SHOW_VIDEO_CHAT_VIEW,
            C::VIEW_HIDE_CURRENT_VIEW,
            C::VIEW_CLOSE_VIDEO_CHAT_VIEW,
            C::CONTROLLER_SUCCESS_DEACTIVE_TIME_OUT_PROCCESS,
            C::VIEW_BACK_TO_REGISTER_USER_VIEW};
}

void ViewNavigatorMediator::handleNotification(const mvc::Notification& notification) {
    // The navigator is held by a guarded pointer and may be gone before this mediator is, so a
    // late notification is dropped.
    if (!navigator_) return;
    const QString& name = notification.getName();
    // A notification without a body yields an invalid QVariant. Only the user list and user info
    // screens are given the body as their push data; the other screens are pushed with none.
    const QVariant body = notification.hasBody() ? QVariant(notification.getBody()) : QVariant();
    if (name == C::VIEW_SHOW_REGISTER_USER_VIEW ||
        name == C::CONTROLLER_SUCCESS_ACTIVE_TIME_OUT_PROCCESS) {
        push(Screen::Register);
    } else if (name == C::VIEW_SHOW_REGISTER_FAILED) {
        push(Screen::ConnectFailed);
    } else if (name == C::VIEW_SHOW_USER_LIST_VIEW) {
        push(Screen::UserList, body);
    } else if (name == C::VIEW_SHOW_USER_INFO_VIEW) {
        push(Screen::UserInfo, body);
    } else if (name == C::MODEL_SHOW_VIDEO_CHAT_VIEW) {
        push(Screen::VideoChat);
    } else if (name == C::VIEW_HIDE_CURRENT_VIEW || name == C::VIEW_CLOSE_VIDEO_CHAT_VIEW) {
        // Both names pop whatever screen is on top; nothing here checks that it is the chat.
        navigator_->popView(AppStyle::CROSS_FADE_MS);
    } else if (name == C::CONTROLLER_SUCCESS_DEACTIVE_TIME_OUT_PROCCESS) {
        navigator_->popAll();
    } else if (name == C::VIEW_BACK_TO_REGISTER_USER_VIEW) {
        // The stack is emptied first, so the registration screen becomes its only entry and a back
        // step cannot return to an earlier screen.
        navigator_->popAll();
        push(Screen::Register);
    }
}

void ViewNavigatorMediator::push(Screen screen, const QVariant& data) {
    // The screen kind is captured by value because the factory outlives this call. It also
    // captures this mediator, which must therefore exist whenever the navigator runs the factory.
    navigator_->pushView([this, screen] { return make(screen); }, data, AppStyle::CROSS_FADE_MS);
}

ui::View* ViewNavigatorMediator::make(Screen screen) const {
    mvc::Facade* core = facade();
    switch (screen) {
        case Screen::Register:
            return new UserRegisterView(core, mediatorOf<UserRegisterView, UserRegisterViewMediator>());
        case Screen::ConnectFailed:
            return new ConnectFailedView(core,
                                         mediatorOf<ConnectFailedView, ConnectFailedViewMediator>());
        case Screen::UserList:
            return new UserListView(core, mediatorOf<UserListView, UserListViewMediator>());
        case Screen::UserInfo:
            return new UserInfoView(core, mediatorOf<UserInfoView, UserInfoViewMediator>());
        case Screen::VideoChat: {
            auto* view =
                new VideoChatView(core, mediatorOf<VideoChatView, VideoChatViewMediator>());
            // The chat screen's two videos have mediators of their own, so their factories are set
            // before the navigator receives the view. Since make builds a new chat view on every
            // run, they are set anew each time.
            view->mainVideo()->setMediatorFactory(core,
                                                  widgetMediatorOf<MainVideo, MainVideoMediator>());
            view->subVideo()->setMediatorFactory(core, widgetMediatorOf<SubVideo, SubVideoMediator>());
            return view;
        }
    }
    // Every Screen value returns above; this line only serves a value outside the enum.
    return nullptr;
}

void ViewNavigatorMediator::onBackKey(runtime::BackKeyEvent* event) {
    if (!navigator_ || event->isCancelled()) return;
    // The cast gives null both when there is no active view and when the view is not an
    // AppScreenView. The event is then left uncancelled for others to handle.
    auto* screen = qobject_cast<AppScreenView*>(navigator_->activeView());
    if (!screen) return;
    // The key counts as used from here on, even when a popup is open or the screen swallows it, so
    // those cases do nothing further instead of falling through to the platform's own back action.
    event->cancel();
    // A modal popup answers only to the screen beneath it, so that screen stays while it is open.
    if (ui::ModalPopupHost::isOpenIn(screen)) return;
    if (!screen->swallowsBackKey()) navigator_->popView(AppStyle::CROSS_FADE_MS);
}
