#pragma once

#include "app/view/mediator/PopupViewMediator.h"

class ConfirmDialog;

// Answers the one-button dialog without a body, the dialog taken off first.
class ConfirmDialogMediator : public PopupViewMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("ConfirmDialogMediator");

    explicit ConfirmDialogMediator(ConfirmDialog* popup);
};
