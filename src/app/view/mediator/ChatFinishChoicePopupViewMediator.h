#pragma once

#include "app/view/mediator/PopupViewMediator.h"

class ChatFinishChoicePopupView;

// Answers the finish question with its index, the popup taken off first.
class ChatFinishChoicePopupViewMediator : public PopupViewMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("ChatFinishChoicePopupViewMediator");

    explicit ChatFinishChoicePopupViewMediator(ChatFinishChoicePopupView* popup);
};
