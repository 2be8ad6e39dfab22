#pragma once

#include "app/view/mediator/PopupViewMediator.h"

class ChatFinishConfirmPopupView;

// Answers the finish notice with index 1; the popup stays until it is closed.
class ChatFinishConfirmPopupViewMediator : public PopupViewMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("ChatFinishConfirmPopupViewMediator");

    explicit ChatFinishConfirmPopupViewMediator(ChatFinishConfirmPopupView* popup);
};
