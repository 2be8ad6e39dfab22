#pragma once

class QAbstractScrollArea;

namespace ui {

// Scrolling as on a touch screen: the content of a scroll area follows a finger (a pressed
// mouse on a desktop) dragged anywhere over it, and flicks on after a quick drag. Every
// scroller of the screens takes its drag through here.
class TouchDrag {
public:
    static void enable(QAbstractScrollArea* area);
};

}  // namespace ui
