#pragma once

#include "room/view/HandleNameView.h"

// The audience member's handle name on the performer's screen.
class Pub_AudienceHandleNameView : public room::HandleNameView {
    Q_OBJECT
public:
    explicit Pub_AudienceHandleNameView(QWidget* parent = nullptr);
};
