#include "pub/view/component/Pub_PrepareHeaderGroup.h"

#include "platform/ui/Scale.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/mediator/Pub_PrepareHeaderGroupMediator.h"
#include "room/view/RoomStyle.h"

Pub_PrepareHeaderGroup::Pub_PrepareHeaderGroup(QWidget* parent)
    : RoomGroup(
          Pub_ApplicationFacade::getInstance(),
          [](RoomGroup* group) {
              return std::make_shared<Pub_PrepareHeaderGroupMediator>(
                  static_cast<Pub_PrepareHeaderGroup*>(group));
          },
          parent) {
    setObjectName(QStringLiteral("Pub_PrepareHeaderGroup"));
    setFixedHeight(ui::Scale::px(RoomStyle::HEADER_HEIGHT));
    fillBackground(Pub_Style::PREPARE_HEADER_COLOR);
    hide();
}
