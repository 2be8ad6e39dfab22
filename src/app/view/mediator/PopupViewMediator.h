#pragma once

#include <QPointer>
#include <memory>

#include "app/view/component/AppPopupView.h"
#include "mvc/Mediator.h"

// What every popup mediator of the mode does: takes its popup off the screen on closeDialog,
// leaves the core when the popup leaves the screen, and answers a tap by sending the record's
// execute_event.
class PopupViewMediator : public mvc::Mediator {
    Q_OBJECT
public:
    enum class Removal { BeforeAnswer, Never };
    enum class Body { Index, None };

    PopupViewMediator(QString name, AppPopupView* popup, Removal removal, Body body);

    AppPopupView* popup() const { return popup_; }

protected:
    // Sends execute_event with the body for the tapped button (1 positive, 0 negative).
    void answer(int index, const QVariantMap& extra = {});
    QString executeEvent() const;
    // A receiver of what this mediator sends may close the popup and so remove the mediator;
    // holding this keeps it alive until the handler is done.
    std::shared_ptr<mvc::Mediator> keepAlive() const;

private:
    void onRemoved();

    QPointer<AppPopupView> popup_;
    Removal removal_;
    Body body_;
    bool removed_ = false;
};
