/*
 * Builds the end screen on the room base from the publisher's close button, its picture and the
 * label text. The facade is passed directly here, not through the role table.
 */
#include "pub/view/component/Pub_EndView.h"

#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/component/subview/Pub_ImageButton.h"
#include "pub/view/mediator/Pub_EndViewMediator.h"
#include "room/view/RoomImages.h"
#include "pub/constant/Pub_MsgConst.h"

Pub_EndView::Pub_EndView(QWidget* parent)
    : RoomEndView(
          Pub_ApplicationFacade::getInstance(),
          [](shared::ScreenView* view) {
              return std::make_shared<Pub_EndViewMediator>(static_cast<Pub_EndView*>(view));
          },
          new Pub_ImageButton, RoomImages::pub(QStringLiteral("btn_close_app")),
          Pub_MsgConst::END_VIEW_LABEL, parent) {}
