#include "pub/view/component/Pub_ChatView.h"

#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/mediator/Pub_ChatViewMediator.h"

Pub_ChatView::Pub_ChatView(QWidget* parent)
    : RoomScreenView(
          Pub_ApplicationFacade::getInstance(),
          [](RoomScreenView* view) {
              return std::make_shared<Pub_ChatViewMediator>(static_cast<Pub_ChatView*>(view));
          },
          parent) {}
