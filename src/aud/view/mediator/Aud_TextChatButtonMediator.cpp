/*
 * Reads the role from Aud_ViewRole once, at construction, and hands it to the base.
 */
#include "aud/view/mediator/Aud_TextChatButtonMediator.h"

#include "aud/view/Aud_ViewRole.h"
#include "aud/view/component/Aud_TextChatButton.h"

Aud_TextChatButtonMediator::Aud_TextChatButtonMediator(Aud_TextChatButton* toggle) : TextChatButtonMediator(NAME, toggle, Aud_ViewRole::get()) {}
