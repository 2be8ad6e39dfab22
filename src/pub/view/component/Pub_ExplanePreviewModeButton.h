#pragma once

#include "pub/view/component/subview/Pub_ImageButton.h"

// Opens the prepare-mode explanation again; hidden while one is open.
class Pub_ExplanePreviewModeButton : public Pub_ImageButton {
    Q_OBJECT
public:
    explicit Pub_ExplanePreviewModeButton(QWidget* parent = nullptr);
};
