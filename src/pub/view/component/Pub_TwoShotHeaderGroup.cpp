/*
 * Builds a fixed-height coloured bar holding the profile button and the audience name, and passes
 * the base a factory for the bar's mediator. The children are created without a parent and handed
 * to the shared row helper, with the last group of the row left empty.
 */
#include "pub/view/component/Pub_TwoShotHeaderGroup.h"

#include "platform/ui/Scale.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/Pub_ViewRole.h"
#include "pub/view/component/Pub_AudienceHandleNameView.h"
#include "pub/view/component/Pub_ProfileButton.h"
#include "pub/view/mediator/Pub_TwoShotHeaderGroupMediator.h"
#include "room/view/HeaderRow.h"
#include "room/view/RoomStyle.h"

Pub_TwoShotHeaderGroup::Pub_TwoShotHeaderGroup(QWidget* parent)
    : RoomGroup(
          Pub_ViewRole::get().core(),
          [](RoomGroup* group) { return std::make_shared<Pub_TwoShotHeaderGroupMediator>(static_cast<Pub_TwoShotHeaderGroup*>(group)); },
          parent) {
    setObjectName(QStringLiteral("Pub_TwoShotHeaderGroup"));
    setFixedHeight(ui::Scale::px(RoomStyle::HEADER_HEIGHT));
    fillBackground(Pub_Style::TWO_SHOT_HEADER_COLOR);
    room::HeaderRow::arrange(this, {room::HeaderRow::fit(new Pub_ProfileButton())},
                             new Pub_AudienceHandleNameView(), {});
}
