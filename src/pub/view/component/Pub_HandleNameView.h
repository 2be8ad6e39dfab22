#pragma once

#include "room/view/HandleNameView.h"

// The performer's own handle name.
class Pub_HandleNameView : public room::HandleNameView {
    Q_OBJECT
public:
    explicit Pub_HandleNameView(QWidget* parent = nullptr);
};
