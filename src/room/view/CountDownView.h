#pragma once

#include <QColor>

#include "room/view/RoomGroup.h"

class QLabel;
class QVariantAnimation;

namespace room {

struct RoomViewRole;

// The count-down bar: a solid background, the label with the seconds left and the blink that
// changes the background's colour in the last seconds. Hidden and out of the layout until a
// count-down starts.
class CountDownView : public RoomGroup {
    Q_OBJECT
public:
    CountDownView(const RoomViewRole& role, MediatorFactory makeMediator,
                  QWidget* parent = nullptr);

    QLabel* label() const { return label_; }
    QVariantAnimation* blink() const { return blink_; }
    QColor bgFill() const { return bgFill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* label_;
    QVariantAnimation* blink_;
    QColor bgFill_;
};

}  // namespace room
