/*
 * Builds the header shown while the performer prepares: a filled bar of fixed height whose row
 * holds the help button, the caption and the video-setting button.
 */
#include "pub/view/component/Pub_PrepareHeaderGroup.h"

#include "platform/ui/Scale.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/Pub_ViewRole.h"
#include "pub/view/component/Pub_ExplanePreviewModeButton.h"
#include "pub/view/component/Pub_VideoSettingButton.h"
#include "pub/view/mediator/Pub_PrepareHeaderGroupMediator.h"
#include "room/view/HeaderRow.h"
#include "room/view/RoomStyle.h"
#include <QLabel>

#include "shared/view/Widgets.h"

Pub_PrepareHeaderGroup::Pub_PrepareHeaderGroup(QWidget* parent)
    : RoomGroup(
          Pub_ViewRole::get().core(),
          [](RoomGroup* group) { return std::make_shared<Pub_PrepareHeaderGroupMediator>(static_cast<Pub_PrepareHeaderGroup*>(group)); },
          parent) {
    setObjectName(QStringLiteral("Pub_PrepareHeaderGroup"));
    setFixedHeight(ui::Scale::px(RoomStyle::HEADER_HEIGHT));
    fillBackground(Pub_Style::PREPARE_HEADER_COLOR);
    // The caption is a child of this group from the start; both buttons are created without a
    // parent and handed to the row.
    room::HeaderRow::arrange(
        this, {room::HeaderRow::fit(new Pub_ExplanePreviewModeButton())},
        shared::Widgets::textLabel(Pub_Style::PREPARE_CAPTION, RoomStyle::TEXT_TITLE, true,
                                     RoomStyle::TEXT, this),
        {room::HeaderRow::fit(new Pub_VideoSettingButton())});
}
