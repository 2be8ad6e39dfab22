#pragma once

#include "platform/ui/ViewMediator.h"

namespace room {

class RoomEndView;

// As soon as the end screen exists no session runs any more; its exit button asks to quit.
class RoomEndViewMediator : public ui::ViewMediator {
    Q_OBJECT
public:
    RoomEndViewMediator(QString name, RoomEndView* view, QString viewExit);

    void onRegister() override;

private:
    QString viewExit_;
};

}  // namespace room
