/*
 * Stacks a caption and a number over a picture in a block of fixed size, centred across the
 * widget's width. The number's label is handed out through feedLabel, so its text can be changed
 * without knowing the layout.
 */
#include "room/view/PointInfoView.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/Scale.h"
#include "room/view/PointBG.h"
#include "room/view/RoomStyle.h"
#include "room/view/RoomViewRole.h"
#include "shared/view/Widgets.h"

namespace room {

PointInfoView::PointInfoView(const RoomViewRole& role, MediatorFactory makeMediator,
                             const QString& caption, QWidget* parent)
    : FeedView(role.core(), std::move(makeMediator), parent) {
    auto* inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("inner"));
    inner->setFixedSize(ui::Scale::size(RoomStyle::POINT_WIDTH, RoomStyle::POINT_HEIGHT));
    background_ = role.pointBG(inner);
    auto* grid = new QGridLayout(inner);
    grid->setContentsMargins(0, 0, 0, 0);
    // The picture spans both rows of the single column, while the labels take one row each and so
    // lie over it.
    grid->addWidget(background_, 0, 0, 2, 1);
    grid->addWidget(shared::Widgets::textLabel(caption, RoomStyle::TEXT_CAPTION, false, RoomStyle::TEXT_DIM,
                              inner),
                    0, 0, Qt::AlignHCenter | Qt::AlignBottom);
    point_ = shared::Widgets::textLabel(QStringLiteral("0"), RoomStyle::TEXT_NUMBER, true, RoomStyle::TEXT,
                       inner);
    point_->setObjectName(QStringLiteral("point"));
    // The caption is held to the bottom of the upper row and the number to the top of this one, so
    // they meet at the row boundary.
    grid->addWidget(point_, 1, 0, Qt::AlignHCenter | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(inner, 0, Qt::AlignHCenter);
}

}  // namespace room
