#pragma once

#include "room/view/IconMenuGroup.h"

// The viewer's icon bar.
class Aud_IconMenuGroup : public room::IconMenuGroup {
    Q_OBJECT
public:
    explicit Aud_IconMenuGroup(QWidget* parent = nullptr);
};
