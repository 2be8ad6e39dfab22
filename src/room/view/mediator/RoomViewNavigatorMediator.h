#pragma once

#include <QPointer>
#include <functional>

#include "mvc/Mediator.h"
#include "platform/ui/ViewNavigator.h"

namespace ui {
class View;
}

namespace room {

// Ends a room run on screen: pops every view, the room screen included, and pushes the
// role's end screen.
class RoomViewNavigatorMediator : public mvc::Mediator {
    Q_OBJECT
public:
    using EndViewFactory = std::function<ui::View*()>;

    RoomViewNavigatorMediator(QString name, ui::ViewNavigator* navigator, QString showEndView,
                              EndViewFactory makeEndView);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

private:
    QPointer<ui::ViewNavigator> navigator_;
    QString showEndView_;
    EndViewFactory makeEndView_;
};

}  // namespace room
