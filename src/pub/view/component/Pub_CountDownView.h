#pragma once

#include "room/view/CountDownView.h"

// The count-down bar of the performer's room screen.
class Pub_CountDownView : public room::CountDownView {
    Q_OBJECT
public:
    explicit Pub_CountDownView(QWidget* parent = nullptr);
};
