/*
 * Passes the shared text chat mediator its toggle and the role from Pub_ViewRole::get().
 */
#include "pub/view/mediator/Pub_TextChatButtonMediator.h"

#include "pub/view/Pub_ViewRole.h"
#include "pub/view/component/Pub_TextChatButton.h"

Pub_TextChatButtonMediator::Pub_TextChatButtonMediator(Pub_TextChatButton* toggle) : TextChatButtonMediator(NAME, toggle, Pub_ViewRole::get()) {}
