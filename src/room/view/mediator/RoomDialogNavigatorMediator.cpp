/*
 * Checks each notification against a table of routes, first for popups to close, then for popups
 * to open. An opening request passes the refusal checks, then renews an open popup or creates,
 * sizes and shows a new one. A popup's own event comes back through its route's answers, which
 * close it and send what the route names. Two lists of guarded pointers, modal and normal, record
 * what is open, and the checks read them through openPopup().
 */
#include "room/view/mediator/RoomDialogNavigatorMediator.h"

#include "platform/ui/PopupLayer.h"
#include "platform/ui/Scale.h"
#include "platform/ui/View.h"
#include "room/view/RoomStyle.h"
#include "room/view/popup/RoomPopup.h"

namespace room {

namespace {

const QString kTrigger = QStringLiteral("trigger");

QList<RoomPopup*> alive(const QList<QPointer<RoomPopup>>& list) {
    QList<RoomPopup*> popups;
    for (const auto& p : list) {
        // A QPointer turns null when its popup is destroyed, so dead entries drop out here. The
        // result is a separate list, which lets callers hide popups while they walk it.
        if (p) popups.append(p);
    }
    return popups;
}

}  // namespace

RoomDialogNavigatorMediator::RoomDialogNavigatorMediator(QString name, ui::ViewNavigator* navigator,
                                                         QList<PopupRoute> routes, QString endView)
    : Mediator(std::move(name), navigator),
      navigator_(navigator),
      routes_(std::move(routes)),
      endView_(std::move(endView)) {}

QStringList RoomDialogNavigatorMediator::listNotificationInterests() const {
    QStringList names;
    for (const PopupRoute& route : routes_) {
        names.append(route.opens);
        for (const PopupRoute::CloseOn& close : route.closedBy) names.append(close.notification);
    }
    names.append(endView_);
    names.removeDuplicates();
    return names;
}

// Closing comes before opening, so a notification may close one kind and open another.
void RoomDialogNavigatorMediator::handleNotification(const mvc::Notification& notification) {
    const QString& name = notification.getName();
    // The end screen's name comes before the routes: a route that also lists it neither opens nor
    // answers.
    if (name == endView_) {
        removeAllDialogs();
        return;
    }
    for (const PopupRoute& route : std::as_const(routes_)) {
        for (const PopupRoute::CloseOn& close : route.closedBy) {
            if (close.notification == name) closeKind(route.kind, close.answer);
        }
    }
    // Routes are passed by index, because the popup's event handler uses it to look up its route
    // again later.
    for (int i = 0; i < routes_.size(); ++i) {
        if (routes_.at(i).opens == name) request(i, notification.getBody());
    }
}

QList<RoomPopup*> RoomDialogNavigatorMediator::modalDialogs() const { return alive(modalDialigs_); }

QList<RoomPopup*> RoomDialogNavigatorMediator::normalDialogs() const { return alive(normalDialogs_); }

RoomPopup* RoomDialogNavigatorMediator::openPopup(const QString& kind) const {
    // Modal popups come first, so they win when a kind is open in both lists.
    for (RoomPopup* popup : modalDialogs() + normalDialogs()) {
        if (popup->kind() == kind) return popup;
    }
    return nullptr;
}

void RoomDialogNavigatorMediator::request(int index, const QVariantMap& body) {
    const PopupRoute& route = routes_.at(index);
    // A route without make opens nothing and, as it is tested first, sends no refusal either.
    if (!route.make || refuseOrIgnore(route)) {
        return;
    }
    // refuseOrIgnore() lets an open popup of a Renew route through, but refusedWhile and
    // ignoredWhile have already been applied. configure runs before renew(), as it does before a
    // new popup is shown.
    if (route.isSingleInstance() && route.whenOpen == PopupRoute::WhenOpen::Renew) {
        if (RoomPopup* open = openPopup(route.kind)) {
            if (route.configure) route.configure(open, body);
            open->renew(body);
            return;
        }
    }
    if (RoomPopup* popup = create(index, body)) {
        showPopup(popup, route);
    }
}

// True when the request is answered without a new popup.
bool RoomDialogNavigatorMediator::refuseOrIgnore(const PopupRoute& route) {
    using W = PopupRoute::WhenOpen;
    if (route.isSingleInstance() && route.whenOpen != W::Renew) {
        if (RoomPopup* open = openPopup(route.kind)) {
            // CloseInstead hides the popup before the refusal goes out, so its receivers find it
            // closed; Ignore does neither.
            if (route.whenOpen == W::CloseInstead) hidePopup(open);
            if (route.whenOpen != W::Ignore && !route.refusal.isEmpty()) sendNotification(route.refusal);
            return true;
        }
    }
    // Asked before ignoredWhile, so with popups from both lists open the request is refused aloud,
    // not dropped.
    for (const QString& kind : route.refusedWhile) {
        if (openPopup(kind)) {
            if (!route.refusal.isEmpty()) sendNotification(route.refusal);
            return true;
        }
    }
    for (const QString& kind : route.ignoredWhile) {
        if (openPopup(kind)) return true;
    }
    return false;
}

RoomPopup* RoomDialogNavigatorMediator::create(int index, const QVariantMap& body) {
    const PopupRoute& route = routes_.at(index);
    RoomPopup* popup = route.make(body);
    if (!popup) {
        return nullptr;
    }
    popup->setKind(route.kind);
    if (popup->objectName().isEmpty()) popup->setObjectName(route.kind);
    if (route.setsNavigator) popup->setNavigator(navigator_);
    if (route.setsData || !route.trigger.isEmpty()) {
        // The trigger is added even when the body is not wanted, and overwrites a body entry of
        // the same key; onPopupEvent() compares it later.
        QVariantMap data = route.setsData ? body : QVariantMap();
        if (!route.trigger.isEmpty()) data.insert(kTrigger, route.trigger);
        popup->setData(data);
    }
    if (route.configure) route.configure(popup, body);
    const QWidget* view = owner();
    // configure has run by now, so a size it sets holds wherever the route gives none. A route
    // height of 0 keeps the popup's own; a positive one is scaled to pixels.
    const int width = route.viewWidth && view ? view->width() : popup->width();
    const int height = route.height > 0 ? ui::Scale::px(route.height) : popup->height();
    popup->resize(width, height);
    connect(popup, &RoomPopup::popupEvent, this,
            [this, popup, index](const QString& event) { onPopupEvent(popup, index, event); });
    return popup;
}

void RoomDialogNavigatorMediator::showPopup(RoomPopup* popup, const PopupRoute& route) {
    QWidget* view = owner();
    if (!view) {
        // Not yet listed or on the layer, so nothing else here would dispose of the popup.
        popup->deleteLater();
        return;
    }
    ui::ModalStyle dimming;
    // Must be read before the append below: afterwards a first modal popup would find itself in
    // the list and get 0.0. As it is, the first gets MODAL_DIM_OPACITY and a second one above it
    // 0.0.
    dimming.opacity = modalDialogs().isEmpty() ? RoomStyle::MODAL_DIM_OPACITY : 0.0;
    (route.modal ? modalDialigs_ : normalDialogs_).append(popup);
    ui::PopupLayer::addPopup(popup, view, route.modal, dimming);
    if (route.placement == PopupRoute::Placement::Centred) {
        ui::PopupLayer::centrePopup(popup, view);
    } else if (route.placement == PopupRoute::Placement::BelowTop) {
        ui::PopupLayer::place(popup, view,
                              {ui::Scale::px(RoomStyle::POPUP_TOP_X), ui::Scale::px(RoomStyle::POPUP_TOP_Y)});
    }
    popup->popupAdded();
}

void RoomDialogNavigatorMediator::hidePopup(RoomPopup* popup) {
    ui::PopupLayer::removePopup(popup);
    // Cut before leaveStage(), so an event the popup raises while leaving gets no answer.
    disconnect(popup, nullptr, this, nullptr);
    if (!modalDialigs_.removeOne(popup)) normalDialogs_.removeOne(popup);
    popup->leaveStage();
}

void RoomDialogNavigatorMediator::removeAllDialogs() {
    // Walks a copy, since hidePopup() takes entries out of the member list; the clear() calls then
    // drop entries whose popups were already destroyed.
    for (RoomPopup* popup : modalDialogs()) hidePopup(popup);
    for (RoomPopup* popup : normalDialogs()) hidePopup(popup);
    modalDialigs_.clear();
    normalDialogs_.clear();
}

void RoomDialogNavigatorMediator::closeKind(const QString& kind, const QString& answer) {
    // Without an open popup of the kind there is no answer either; with several open, this closes
    // the first.
    RoomPopup* open = openPopup(kind);
    if (!open) {
        return;
    }
    hidePopup(open);
    if (!answer.isEmpty()) sendNotification(answer);
}

// The popup is gone before its answer goes out, so whatever the answer opens is on its own.
void RoomDialogNavigatorMediator::onPopupEvent(RoomPopup* popup, int routeIndex, const QString& event) {
    if (routeIndex < 0 || routeIndex >= routes_.size()) {
        return;
    }
    const PopupRoute& route = routes_.at(routeIndex);
    for (const PopupRoute::Answer& answer : route.answers) {
        // The first matching answer decides. An event that matches none leaves the popup open.
        if (answer.event != event) continue;
        // Copied while the popup is still up, because the answer is sent after it has left.
        const QVariantMap data = popup->data();
        hidePopup(popup);
        if (answer.notification.isEmpty()) return;
        // An answer with data goes out if the route has no trigger or the data still carries the
        // same one; on a mismatch the popup closes silently.
        if (!answer.withData) {
            sendNotification(answer.notification);
        } else if (route.trigger.isEmpty() || data.value(kTrigger).toString() == route.trigger) {
            sendNotification(answer.notification, data);
        }
        return;
    }
}

QWidget* RoomDialogNavigatorMediator::owner() const {
    if (!navigator_) return nullptr;
    // The active view is preferred, the navigator stands in while there is none, and null means
    // the navigator is gone.
    if (ui::View* view = navigator_->activeView()) return view;
    return navigator_;
}

}  // namespace room
