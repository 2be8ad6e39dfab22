#pragma once

#include <memory>

#include "shared/view/WidgetLife.h"

namespace room {

class RoomPopup;

// Gives a room widget its life with a mediator of its own: the mediator is made and
// registered with core when the widget's container initializes it.
class WidgetMediators {
public:
    template <class Mediator, class Widget>
    static shared::WidgetLife* attach(Widget* widget, mvc::Facade* core) {
        return new shared::WidgetLife(widget, core, [](QWidget* w) {
            return std::make_shared<Mediator>(static_cast<Widget*>(w));
        });
    }

    // The widgets a popup holds register their mediators now and announce their removal when
    // the popup leaves the stage.
    static void liveWith(RoomPopup* popup);
};

}  // namespace room
