/*
 * Sets up the shared end screen with the audience's facade, close button picture and label. Unlike
 * the room's groups, it takes the facade directly instead of the view role.
 */
#include "aud/view/component/Aud_EndView.h"

#include "aud/Aud_ApplicationFacade.h"
#include "aud/view/component/subview/Aud_ImageButton.h"
#include "aud/view/mediator/Aud_EndViewMediator.h"
#include "room/view/RoomImages.h"
#include "aud/constant/Aud_MsgConst.h"

Aud_EndView::Aud_EndView(QWidget* parent)
    : RoomEndView(
          Aud_ApplicationFacade::getInstance(),
          [](shared::ScreenView* view) {
              return std::make_shared<Aud_EndViewMediator>(static_cast<Aud_EndView*>(view));
          },
          new Aud_ImageButton, RoomImages::aud(QStringLiteral("btn_close_app")),
          Aud_MsgConst::END_VIEW_LABEL, parent) {}
