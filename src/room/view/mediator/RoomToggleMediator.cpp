#include "room/view/mediator/RoomToggleMediator.h"

#include "room/view/kit/ImageToggleButton.h"

namespace room {

RoomToggleMediator::RoomToggleMediator(QString name, ImageToggleButton* toggle,
                                       QString notification, QString stateKey)
    : RoomGroupMediator(std::move(name), toggle),
      notification_(std::move(notification)),
      stateKey_(std::move(stateKey)) {
    connect(toggle, &ImageToggleButton::clicked, this, &RoomToggleMediator::clicked);
}

ImageToggleButton* RoomToggleMediator::toggle() const {
    return qobject_cast<ImageToggleButton*>(widget());
}

bool RoomToggleMediator::isTrue(const QVariant& flag) {
    return flag.typeId() == QMetaType::Bool && flag.toBool();
}

void RoomToggleMediator::groupRemoved() {
    if (QWidget* button = widget()) button->disconnect(this);
}

// The kit has flipped the toggle before its click, so this is the state the user asks for.
void RoomToggleMediator::clicked() {
    if (const ImageToggleButton* button = toggle()) {
        sendNotification(notification_, {{stateKey_, button->isSelected()}});
    }
}

}  // namespace room
