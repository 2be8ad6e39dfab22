#pragma once

#include "room/view/CountDownView.h"

// The count-down bar of the viewer's room screen.
class Aud_CountDownView : public room::CountDownView {
    Q_OBJECT
public:
    explicit Aud_CountDownView(QWidget* parent = nullptr);
};
