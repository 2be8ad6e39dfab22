#pragma once

#include "room/view/FeedView.h"

namespace room {

class PointBG;
struct RoomViewRole;

// The point display: a caption and the points, as received, over the point picture.
class PointInfoView : public FeedView {
    Q_OBJECT
public:
    PointInfoView(const RoomViewRole& role, MediatorFactory makeMediator, const QString& caption,
                  QWidget* parent = nullptr);

    QLabel* feedLabel() const override { return point_; }

private:
    PointBG* background_;
    QLabel* point_;
};

}  // namespace room
