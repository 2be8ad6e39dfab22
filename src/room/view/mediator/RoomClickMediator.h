#pragma once

#include <functional>

#include "room/view/mediator/RoomGroupMediator.h"

namespace ui {
class PointerArea;
}

namespace room {

// Mediator of a button whose every tap sends one notification, with the body that body()
// makes (none unless given). Every room button's tap reaches its notification through here.
class RoomClickMediator : public RoomGroupMediator {
    Q_OBJECT
public:
    using Body = std::function<QVariantMap(QWidget* button)>;

    RoomClickMediator(QString name, ui::PointerArea* button, QString notification, Body body = {});

    // The body that names the tapped button as `target`.
    static QVariantMap targetBody(QWidget* button);

protected:
    virtual void clicked();

private:
    QString notification_;
    Body body_;
};

}  // namespace room
