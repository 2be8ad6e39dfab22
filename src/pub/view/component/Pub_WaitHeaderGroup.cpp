/*
 * Builds a fixed-height coloured bar from self-contained children and passes the base a factory
 * for the bar's mediator. The bar keeps no pointer to its children.
 */
#include "pub/view/component/Pub_WaitHeaderGroup.h"

#include "platform/ui/Scale.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/Pub_ViewRole.h"
#include "pub/view/component/Pub_OnlineCommentButton.h"
#include "pub/view/component/Pub_PreviewCountView.h"
#include "pub/view/component/Pub_VideoSettingButton.h"
#include "pub/view/mediator/Pub_WaitHeaderGroupMediator.h"
#include "room/view/HeaderRow.h"
#include "room/view/RoomStyle.h"

Pub_WaitHeaderGroup::Pub_WaitHeaderGroup(QWidget* parent)
    : RoomGroup(
          Pub_ViewRole::get().core(),
          [](RoomGroup* group) { return std::make_shared<Pub_WaitHeaderGroupMediator>(static_cast<Pub_WaitHeaderGroup*>(group)); },
          parent) {
    setObjectName(QStringLiteral("Pub_WaitHeaderGroup"));
    setFixedHeight(ui::Scale::px(RoomStyle::HEADER_HEIGHT));
    fillBackground(Pub_Style::WAIT_HEADER_COLOR);
    // The count view and comment button form the first group and the settings button the last. The
    // null between them is where the two-shot header passes its name view.
    room::HeaderRow::arrange(this,
                             {new Pub_PreviewCountView(),
                              room::HeaderRow::fit(new Pub_OnlineCommentButton())},
                             nullptr, {room::HeaderRow::fit(new Pub_VideoSettingButton())});
}
