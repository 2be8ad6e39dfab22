/*
 * Binds the shared camera list to the aud facade and supplies the factory for its mediator.
 */
#include "aud/view/component/subview/Aud_CameraList.h"

#include "aud/Aud_ApplicationFacade.h"
#include "aud/view/mediator/Aud_CameraListMediator.h"

Aud_CameraList::Aud_CameraList(QWidget* parent)
    : RoomCameraList(
          Aud_ApplicationFacade::getInstance(),
          [](RoomGroup* group) {
              // The cast is unchecked, so the group passed in must be an Aud_CameraList.
              return std::make_shared<Aud_CameraListMediator>(static_cast<Aud_CameraList*>(group));
          },
          parent) {
    setObjectName(QStringLiteral("cam_list"));
}
