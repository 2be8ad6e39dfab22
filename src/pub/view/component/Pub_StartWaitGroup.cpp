/*
 * Places the two start buttons in a fixed-height bar and passes the base a factory for the bar's
 * mediator. Each button sets up its own mediator.
 */
#include "pub/view/component/Pub_StartWaitGroup.h"

#include <QHBoxLayout>

#include "platform/ui/Scale.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/Pub_ViewRole.h"
#include "pub/view/component/Pub_StartRendezvousButton.h"
#include "pub/view/component/Pub_StartWaitButton.h"
#include "pub/view/mediator/Pub_StartWaitGroupMediator.h"

Pub_StartWaitGroup::Pub_StartWaitGroup(QWidget* parent)
    : RoomGroup(
          Pub_ViewRole::get().core(),
          [](RoomGroup* group) {
              return std::make_shared<Pub_StartWaitGroupMediator>(
                  static_cast<Pub_StartWaitGroup*>(group));
          },
          parent) {
    setObjectName(QStringLiteral("Pub_StartWaitGroup"));
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    // Three equal stretches share the spare width: in a 500-wide bar with two 100-wide buttons,
    // each gap is 100.
    row->addStretch(1);
    row->addWidget(new Pub_StartWaitButton(), 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(new Pub_StartRendezvousButton(), 0, Qt::AlignVCenter);
    row->addStretch(1);
    setFixedHeight(ui::Scale::px(Pub_Style::WAIT_BAR_HEIGHT));
    // The bar starts outside the layout and takes no room until something includes it.
    setIncludedInLayout(false);
}
