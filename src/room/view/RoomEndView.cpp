/*
 * Builds a closing screen from a header bar, an exit button supplied by the caller and a text
 * button styled as a link, and turns their clicks into the screen's own signals. The exit button
 * starts hidden and appears when showExitButton is called. Until then the link stands alone in the
 * middle of the space below the header.
 */
#include "room/view/RoomEndView.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/Scale.h"
#include "room/constant/RoomMsgConst.h"
#include "room/view/RoomStyle.h"
#include "shared/view/Widgets.h"
#include "room/view/kit/ImageButton.h"

namespace room {

RoomEndView::RoomEndView(mvc::Facade* core, MediatorFactory makeMediator, ImageButton* exitButton,
                         const ui::ImageSource& exitImage, const QString& labelText,
                         QWidget* parent)
    : shared::ScreenView(core, std::move(makeMediator), parent),
      header_(new QWidget(this)),
      exitButton_(exitButton),
      label_(new QPushButton(labelText, this)) {
    shared::Widgets::fill(this, RoomStyle::END_VIEW_BACKGROUND);
    header_->setObjectName(QStringLiteral("header"));
    header_->setFixedHeight(ui::Scale::px(RoomStyle::HEADER_HEIGHT));
    shared::Widgets::fill(header_, RoomStyle::ACCENT_DEEP);
    auto* headline = new QLabel(RoomMsgConst::END_VIEW_HEADER, header_);
    headline->setAlignment(Qt::AlignCenter);
    shared::Widgets::styleText(headline, RoomStyle::TEXT_TITLE, RoomStyle::TEXT, true);
    (new QVBoxLayout(header_))->addWidget(headline);
    // The screen becomes the button's parent and so deletes it; the button must not be null.
    exitButton_->setParent(this);
    exitButton_->setObjectName(QStringLiteral("exit_btn"));
    exitButton_->setSource(exitImage);
    // A hidden widget takes no room in the layout, so no gap is left above the link.
    exitButton_->hide();
    label_->setObjectName(QStringLiteral("label"));
    label_->setFlat(true);
    label_->setCursor(Qt::PointingHandCursor);
    shared::Widgets::styleText(label_, RoomStyle::TEXT_BODY, RoomStyle::LINK);
    label_->setStyleSheet(QStringLiteral("QPushButton { color: %1; text-decoration: underline; border: none; }")
                              .arg(RoomStyle::LINK));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::Scale::px(RoomStyle::DIALOG_MARGIN));
    layout->addWidget(header_);
    // This stretch and the one after the link share the spare height equally, which centres the
    // button and link between them.
    layout->addStretch();
    layout->addWidget(exitButton_, 0, Qt::AlignHCenter);
    layout->addWidget(label_, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(exitButton_, &ImageButton::clicked, this, &RoomEndView::exitClick);
    connect(label_, &QPushButton::clicked, this, &RoomEndView::labelClick);
}

void RoomEndView::showExitButton() { exitButton_->show(); }

}  // namespace room
