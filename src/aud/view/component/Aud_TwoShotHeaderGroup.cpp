/*
 * Builds the viewer's header row: profile button on the left, performer's name in the middle,
 * present and setting buttons on the right. The children are created here and have their own
 * mediators.
 */
#include "aud/view/component/Aud_TwoShotHeaderGroup.h"

#include "aud/view/Aud_Style.h"
#include "aud/view/Aud_ViewRole.h"
#include "aud/view/component/Aud_HandleNameView.h"
#include "aud/view/component/Aud_PresentButton.h"
#include "aud/view/component/Aud_ProfileButton.h"
#include "aud/view/component/Aud_VideoSettingButton.h"
#include "aud/view/mediator/Aud_TwoShotHeaderGroupMediator.h"
#include "platform/ui/Scale.h"
#include "room/view/HeaderRow.h"
#include "room/view/RoomStyle.h"

// The base takes the facade itself and not the role, hence the call to core().
Aud_TwoShotHeaderGroup::Aud_TwoShotHeaderGroup(QWidget* parent)
    : RoomGroup(
          Aud_ViewRole::get().core(),
          [](RoomGroup* group) { return std::make_shared<Aud_TwoShotHeaderGroupMediator>(static_cast<Aud_TwoShotHeaderGroup*>(group)); },
          parent) {
    setObjectName(QStringLiteral("Aud_TwoShotHeaderGroup"));
    // Scaled from layout units to pixels.
    setFixedHeight(ui::Scale::px(RoomStyle::HEADER_HEIGHT));
    fillBackground(Aud_Style::HEADER_COLOR);
    room::HeaderRow::arrange(this, {room::HeaderRow::fit(new Aud_ProfileButton())},
                             new Aud_HandleNameView(),
                             {room::HeaderRow::fit(new Aud_PresentButton()),
                              room::HeaderRow::fit(new Aud_VideoSettingButton())});
    // Starts outside the layout, so the header takes no part in it until it is included again.
    setIncludedInLayout(false);
}
