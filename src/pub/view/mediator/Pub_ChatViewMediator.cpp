#include "pub/view/mediator/Pub_ChatViewMediator.h"

#include "pub/view/component/Pub_ChatView.h"

Pub_ChatViewMediator::Pub_ChatViewMediator(Pub_ChatView* view) : ViewMediator(NAME, view) {}
