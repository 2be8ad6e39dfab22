#pragma once

#include <QString>

#include "shared/view/WidgetLife.h"

class QLabel;

namespace room {

class ImageButton;
class ImageToggleButton;
struct RoomViewRole;

// What every room button does when it is made: its picture, its object name (its class name,
// by which the click suites find it) and the life that registers its mediator.
class RoomButtons {
public:
    static void setUp(ImageButton* button, const RoomViewRole& role, const QString& picture,
                      shared::WidgetLife::MediatorFactory makeMediator);
    // A toggle's off, on and disabled pictures.
    static void setUp(ImageToggleButton* toggle, const RoomViewRole& role, const QString& off,
                      const QString& on, const QString& disabled,
                      shared::WidgetLife::MediatorFactory makeMediator);
    // The label of a wide button, drawn over its picture beside the glyph; taps go through.
    static QLabel* addCaption(QWidget* button, const QString& text);
};

}  // namespace room
