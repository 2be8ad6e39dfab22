#pragma once

#include "platform/ui/Skin.h"

namespace room {

// The image radio button's skin: eight states ("up", "over", "down", "disabled" and each with
// "AndSelected"), each naming the host's picture property it shows ("sourceUp",
// "sourceSelected", "sourceDisabled") and its alpha. It starts in "up".
class ImageRadioButtonSkin : public ui::Skin {
    Q_OBJECT
public:
    ImageRadioButtonSkin();

    // The state for a host in that condition.
    static QString stateFor(bool enabled, bool pressed, bool over, bool selected);
    QString pictureProperty() const;
    qreal alpha() const;
};

}  // namespace room
