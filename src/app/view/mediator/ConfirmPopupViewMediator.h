#pragma once

#include "app/view/mediator/PopupViewMediator.h"

class ConfirmPopupView;

// Answers the coloured notice with index 1; the popup stays until it is closed.
class ConfirmPopupViewMediator : public PopupViewMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("ConfirmPopupViewMediator");

    explicit ConfirmPopupViewMediator(ConfirmPopupView* popup);
};
