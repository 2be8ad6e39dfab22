/*
 * Ties the mediator to its view's removal signal: the first one runs the hook, then removeSelf.
 */
#include "platform/ui/ViewMediator.h"

#include "platform/ui/View.h"

namespace ui {

ViewMediator::ViewMediator(QString name, View* view) : Mediator(std::move(name), view) {
    if (view) {
        connect(view, &View::removeFromNavigator, this, &ViewMediator::onViewRemoved);
    }
}

View* ViewMediator::view() const { return qobject_cast<View*>(getViewComponent()); }

void ViewMediator::onViewRemoved() {
    if (removed_) {
        return;
    }
    // Set before the hook, so a signal repeated from inside it returns at once.
    removed_ = true;
    viewRemoved();
    removeSelf();
}

}  // namespace ui
