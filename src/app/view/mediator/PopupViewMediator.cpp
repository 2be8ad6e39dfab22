/*
 * Turns a popup's button taps into one notification named by the popup's own data. A tap runs
 * through answer(), which may first take the popup down. A popup leaving the screen reaches
 * onRemoved(), which drops its connections and unregisters the mediator.
 */
#include "app/view/mediator/PopupViewMediator.h"

#include "mvc/Facade.h"

PopupViewMediator::PopupViewMediator(QString name, AppPopupView* popup, Removal removal, Body body)
    : Mediator(std::move(name), popup), popup_(popup), removal_(removal), body_(body) {
    connect(popup, &AppPopupView::closeDialogRequested, popup, &AppPopupView::removeFromScreen);
    connect(popup, &AppPopupView::removeFromNavigator, this, &PopupViewMediator::onRemoved);
    connect(popup, &AppPopupView::clickOk, this, [this] { answer(1); });
    connect(popup, &AppPopupView::clickCancel, this, [this] { answer(0); });
}

QString PopupViewMediator::executeEvent() const {
    return popup_ ? popup_->data().value(QStringLiteral("execute_event")).toString() : QString();
}

void PopupViewMediator::answer(int index, const QVariantMap& extra) {
    const auto self = keepAlive();
    // Read before the removal below: popup_ is a QPointer, so once the popup is destroyed the name
    // would come back empty.
    const QString event = executeEvent();
    if (removal_ == Removal::BeforeAnswer && popup_) popup_->removeFromScreen();
    if (event.isEmpty()) return;
    if (body_ == Body::None) {
        sendNotification(event);
        return;
    }
    QVariantMap body = extra;
    // Inserted last, so an "index" key in extra gives way to the tapped button.
    body.insert(QStringLiteral("index"), index);
    sendNotification(event, body);
}

std::shared_ptr<mvc::Mediator> PopupViewMediator::keepAlive() const {
    mvc::Facade* core = facade();
    return core ? core->retrieveMediator(getMediatorName()) : nullptr;
}

void PopupViewMediator::onRemoved() {
    if (removed_) return;
    removed_ = true;
    if (popup_) popup_->disconnect(this);
    removeSelf();
}
