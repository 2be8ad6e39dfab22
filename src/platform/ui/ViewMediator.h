#pragma once

#include "mvc/Mediator.h"

namespace ui {

class View;

// A mediator made by its view: it removes itself from its core the first time the view
// leaves the navigator (the view may announce that more than once).
class ViewMediator : public mvc::Mediator {
    Q_OBJECT
public:
    ViewMediator(QString name, View* view);

    View* view() const;

protected:
    // Called once, just before the mediator removes itself.
    virtual void viewRemoved() {}

private:
    void onViewRemoved();
    bool removed_ = false;
};

}  // namespace ui
