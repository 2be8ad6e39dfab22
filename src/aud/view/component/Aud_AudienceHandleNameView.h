#pragma once

#include "room/view/HandleNameView.h"

// The viewer's own handle name.
class Aud_AudienceHandleNameView : public room::HandleNameView {
    Q_OBJECT
public:
    explicit Aud_AudienceHandleNameView(QWidget* parent = nullptr);
};
