#pragma once

#include <QPointer>

#include "mvc/Mediator.h"

class QWidget;

namespace shared {
class WidgetLife;
}

namespace room {

class RoomGroup;

// Mediator of a room widget with a life of its own (a group, a bar, a button): it removes
// itself the first time its widget leaves the stage or is destroyed, and hears nothing of the
// widget after that.
class RoomGroupMediator : public mvc::Mediator {
    Q_OBJECT
public:
    RoomGroupMediator(QString name, QWidget* widget);

    RoomGroup* group() const;
    QWidget* widget() const;

protected:
    // Called once the widget has announced createComplete.
    virtual void groupCreated() {}
    // Called once, just before the mediator removes itself.
    virtual void groupRemoved() {}

private:
    void onGroupRemoved();
    QPointer<shared::WidgetLife> life_;
    bool removed_ = false;
};

}  // namespace room
