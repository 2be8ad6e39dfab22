#pragma once

#include "pub/view/component/subview/Pub_ImageButton.h"

// Starts waiting as a rendezvous, after a confirmation.
class Pub_StartRendezvousButton : public Pub_ImageButton {
    Q_OBJECT
public:
    explicit Pub_StartRendezvousButton(QWidget* parent = nullptr);
};
