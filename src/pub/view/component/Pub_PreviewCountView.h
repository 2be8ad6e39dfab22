#pragma once

#include "room/view/FeedView.h"

// How many viewers preview the performer: a caption, the count and its unit, side by side.
class Pub_PreviewCountView : public room::FeedView {
    Q_OBJECT
public:
    explicit Pub_PreviewCountView(QWidget* parent = nullptr);

    QLabel* feedLabel() const override { return count_; }

private:
    QLabel* count_;
};
