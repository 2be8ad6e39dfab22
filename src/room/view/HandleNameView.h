#pragma once

#include "room/view/FeedView.h"

class QGraphicsDropShadowEffect;

namespace room {

struct RoomViewRole;

// A member's handle name: one label with a drop shadow, readable over the video.
class HandleNameView : public FeedView {
    Q_OBJECT
public:
    HandleNameView(const RoomViewRole& role, MediatorFactory makeMediator, int fontSize,
                   QWidget* parent = nullptr);

    QLabel* feedLabel() const override { return nickname_; }
    QString handleName() const;

private:
    QLabel* nickname_;
    QGraphicsDropShadowEffect* dropShadow_;
};

}  // namespace room
