/*
 * Lays four ready-made buttons in a row, sitting on the inset at its foot, then fixes the bar's
 * height and takes it out of its container's layout.
 */
#include "room/view/IconMenuGroup.h"

#include <QHBoxLayout>

#include "platform/ui/Scale.h"
#include "room/view/RoomStyle.h"
#include "room/view/RoomViewRole.h"

namespace room {

IconMenuGroup::IconMenuGroup(const RoomViewRole& role, MediatorFactory makeMediator,
                             Buttons buttons, QWidget* parent)
    : RoomGroup(role.core(), std::move(makeMediator), parent) {
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, ui::Scale::px(RoomStyle::ICON_BAR_INSET));
    // This stretch and the one after each button give four buttons five equal gaps.
    row->addStretch(1);
    for (QWidget* button : {buttons.camera, buttons.textChat, buttons.mic, buttons.close}) {
        row->addWidget(button, 0, Qt::AlignBottom);
        row->addStretch(1);
    }
    setFixedHeight(ui::Scale::px(RoomStyle::ICON_BAR_HEIGHT));
    setIncludedInLayout(false);
}

}  // namespace room
