#pragma once

#include "app/view/mediator/PopupViewMediator.h"

class ChoicePopupView;

// Answers the coloured question with its index, the popup taken off first.
class ChoicePopupViewMediator : public PopupViewMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("ChoicePopupViewMediator");

    explicit ChoicePopupViewMediator(ChoicePopupView* popup);
};
