#include "room/view/RoomEndView.h"

#include "room/view/RoomStyle.h"
#include "room/view/RoomWidgets.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace room {

RoomEndView::RoomEndView(mvc::Facade* core, MediatorFactory makeMediator, const QString& labelText,
                         QWidget* parent)
    : RoomScreenView(core, std::move(makeMediator), parent),
      exitButton_(new QPushButton(this)),
      label_(new QPushButton(labelText, this)) {
    RoomWidgets::fill(this, RoomStyle::END_VIEW_BACKGROUND);
    exitButton_->setObjectName(QStringLiteral("exit_btn"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(exitButton_, 0, Qt::AlignHCenter);
    label_->setObjectName(QStringLiteral("label"));
    label_->setFlat(true);
    layout->addWidget(label_, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(exitButton_, &QPushButton::clicked, this, &RoomEndView::exitClick);
    connect(label_, &QPushButton::clicked, this, &RoomEndView::labelClick);
}

}  // namespace room
