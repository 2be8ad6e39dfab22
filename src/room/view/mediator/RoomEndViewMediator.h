#pragma once

#include "platform/ui/ViewMediator.h"

namespace room {

class RoomEndView;

// As soon as the end screen is complete no session runs any more; its exit button asks to
// quit.
class RoomEndViewMediator : public ui::ViewMediator {
    Q_OBJECT
public:
    // labelAction: what the text label asks for (the publisher's quits, the viewer's returns
    // to the service's page).
    RoomEndViewMediator(QString name, RoomEndView* view, QString viewExit, QString labelAction);

private:
    QString viewExit_;
    QString labelAction_;
};

}  // namespace room
