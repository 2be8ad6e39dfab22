#pragma once

namespace mvc {
class Facade;
}
namespace ui {
class ViewNavigator;
}

// The one-to-one mode's view-side mediators, registered by the view start-up before it asks
// for the first screen.
class AppViewMediators {
public:
    static void registerWith(mvc::Facade& core, ui::ViewNavigator* navigator);
};
