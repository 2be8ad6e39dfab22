#pragma once

#include "room/view/PointInfoView.h"

// The points the performer has earned.
class Pub_PointInfoView : public room::PointInfoView {
    Q_OBJECT
public:
    explicit Pub_PointInfoView(QWidget* parent = nullptr);
};
