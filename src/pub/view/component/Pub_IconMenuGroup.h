#pragma once

#include "room/view/IconMenuGroup.h"

// The performer's icon bar.
class Pub_IconMenuGroup : public room::IconMenuGroup {
    Q_OBJECT
public:
    explicit Pub_IconMenuGroup(QWidget* parent = nullptr);
};
