#pragma once

#include "room/view/HandleNameView.h"

// The performer's handle name on the viewer's screen.
class Aud_HandleNameView : public room::HandleNameView {
    Q_OBJECT
public:
    explicit Aud_HandleNameView(QWidget* parent = nullptr);
};
