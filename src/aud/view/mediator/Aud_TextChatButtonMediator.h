/*
 * Gives the shared text chat mediator this button type; the constructor needs its full definition,
 * included in the .cpp.
 */
#pragma once

#include "room/view/mediator/TextChatButtonMediator.h"

class Aud_TextChatButton;

class Aud_TextChatButtonMediator : public room::TextChatButtonMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_TextChatButtonMediator");

    explicit Aud_TextChatButtonMediator(Aud_TextChatButton* toggle);
};
