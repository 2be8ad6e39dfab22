/*
 * Sets up the shared camera list with the performer's facade and a factory for its mediator.
 */
#include "pub/view/component/subview/Pub_CameraList.h"

#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/mediator/Pub_CameraListMediator.h"

Pub_CameraList::Pub_CameraList(QWidget* parent)
    : RoomCameraList(
          Pub_ApplicationFacade::getInstance(),
          [](RoomGroup* group) {
              // The factory receives the list as its base type, and the mediator needs the real
              // one.
              return std::make_shared<Pub_CameraListMediator>(static_cast<Pub_CameraList*>(group));
          },
          parent) {
    setObjectName(QStringLiteral("cam_list"));
}
