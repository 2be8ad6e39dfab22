#pragma once

#include <QRect>

class QWidget;
class QVBoxLayout;

namespace room {

// Where the parts of both room screens stand: the main video fills the screen; the header
// lies over its top, the status column under the header on the left, the side column under
// the sub video on the right and the bottom column (chat, bars) over its bottom.
class RoomScreenLayout {
public:
    struct Parts {
        QWidget* mainVideo = nullptr;
        QWidget* subVideo = nullptr;
        QWidget* header = nullptr;
        QWidget* statusColumn = nullptr;
        QWidget* sideColumn = nullptr;
        QWidget* bottomColumn = nullptr;
    };

    static void place(const Parts& parts, const QSize& screen);
    // A transparent column whose children stack from the top (or, for the bottom column,
    // settle at the bottom), closing up where a child is out of the layout.
    static QVBoxLayout* column(QWidget* container, bool fromBottom);
};

}  // namespace room
