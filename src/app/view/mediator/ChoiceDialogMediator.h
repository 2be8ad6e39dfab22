#pragma once

#include "app/view/mediator/PopupViewMediator.h"

class ChoiceDialog;

// Answers the two-button dialog with its index, the dialog taken off first.
class ChoiceDialogMediator : public PopupViewMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("ChoiceDialogMediator");

    explicit ChoiceDialogMediator(ChoiceDialog* popup);
};
