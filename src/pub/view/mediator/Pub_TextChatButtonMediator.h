/*
 * Gives the shared text chat button mediator a name and a toggle type; its behaviour is inherited.
 */
#pragma once

#include "room/view/mediator/TextChatButtonMediator.h"

class Pub_TextChatButton;

class Pub_TextChatButtonMediator : public room::TextChatButtonMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_TextChatButtonMediator");

    explicit Pub_TextChatButtonMediator(Pub_TextChatButton* toggle);
};
