#pragma once

#include "room/view/PointInfoView.h"

// The viewer's point balance.
class Aud_PointInfoView : public room::PointInfoView {
    Q_OBJECT
public:
    explicit Aud_PointInfoView(QWidget* parent = nullptr);
};
