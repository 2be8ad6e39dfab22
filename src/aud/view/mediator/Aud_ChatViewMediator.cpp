#include "aud/view/mediator/Aud_ChatViewMediator.h"

#include "aud/view/component/Aud_ChatView.h"

Aud_ChatViewMediator::Aud_ChatViewMediator(Aud_ChatView* view) : ViewMediator(NAME, view) {}
