#pragma once

#include "room/view/mediator/RoomGroupMediator.h"

namespace room {

class ImageToggleButton;

// Mediator of an image toggle: every tap sends one notification carrying the toggle's new
// state as `stateKey`; the answers a role's mediator hears set the state without sending.
class RoomToggleMediator : public RoomGroupMediator {
    Q_OBJECT
public:
    RoomToggleMediator(QString name, ImageToggleButton* toggle, QString notification,
                       QString stateKey);

    ImageToggleButton* toggle() const;
    // Only a true flag counts: a missing value or any other shows off.
    static bool isTrue(const QVariant& flag);

protected:
    void groupRemoved() override;

private:
    void clicked();

    QString notification_;
    QString stateKey_;
};

}  // namespace room
