#include "aud/view/component/Aud_ChatView.h"

#include "aud/Aud_ApplicationFacade.h"
#include "aud/view/mediator/Aud_ChatViewMediator.h"

Aud_ChatView::Aud_ChatView(QWidget* parent)
    : RoomScreenView(
          Aud_ApplicationFacade::getInstance(),
          [](RoomScreenView* view) {
              return std::make_shared<Aud_ChatViewMediator>(static_cast<Aud_ChatView*>(view));
          },
          parent) {}
