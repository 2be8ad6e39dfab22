/*
 * Lays out caption, number and unit in one row and gives the base feed view a factory for its
 * mediator. The number starts at "0" and is the label that feedLabel() returns, so feed code can
 * reach it without knowing the row around it.
 */
#include "pub/view/component/Pub_PreviewCountView.h"

#include <QHBoxLayout>
#include <QLabel>

#include "pub/view/Pub_Style.h"
#include "pub/view/Pub_ViewRole.h"
#include "pub/view/mediator/Pub_PreviewCountViewMediator.h"
#include "room/view/RoomStyle.h"
#include "shared/view/Widgets.h"

using shared::Widgets;

Pub_PreviewCountView::Pub_PreviewCountView(QWidget* parent)
    : FeedView(
          Pub_ViewRole::get().core(),
          [](RoomGroup* group) {
              // The cast is unchecked, so it holds only while the group passed in is this view.
              return std::make_shared<Pub_PreviewCountViewMediator>(
                  static_cast<Pub_PreviewCountView*>(group));
          },
          parent),
      count_(shared::Widgets::textLabel(QStringLiteral("0"), RoomStyle::TEXT_TITLE, true,
                                    RoomStyle::TEXT, this)) {
    setObjectName(QStringLiteral("Pub_PreviewCountView"));
    count_->setObjectName(QStringLiteral("count"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The two fixed texts are kept in no member; as children of this view they are deleted with
    // it.
    layout->addWidget(shared::Widgets::textLabel(Pub_Style::PREVIEW_CAPTION,
                                             RoomStyle::TEXT_CAPTION, false,
                                             RoomStyle::TEXT_DIM, this));
    layout->addWidget(count_);
    layout->addWidget(shared::Widgets::textLabel(Pub_Style::PREVIEW_UNIT, RoomStyle::TEXT_CAPTION,
                                             false, RoomStyle::TEXT_DIM, this));
}
