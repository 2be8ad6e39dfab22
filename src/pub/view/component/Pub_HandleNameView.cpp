#include "pub/view/component/Pub_HandleNameView.h"

#include <QHBoxLayout>
#include <QLabel>

#include "platform/ui/Scale.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/mediator/Pub_HandleNameViewMediator.h"
#include "room/view/RoomStyle.h"

Pub_HandleNameView::Pub_HandleNameView(QWidget* parent)
    : RoomGroup(
          Pub_ApplicationFacade::getInstance(),
          [](RoomGroup* group) {
              return std::make_shared<Pub_HandleNameViewMediator>(
                  static_cast<Pub_HandleNameView*>(group));
          },
          parent),
      label_(new QLabel(this)) {
    setObjectName(QStringLiteral("Pub_HandleNameView"));
    setFixedHeight(ui::Scale::px(Pub_Style::HANDLE_HEIGHT));
    fillBackground(Pub_Style::HANDLE_BACKGROUND);
    QFont font = label_->font();
    font.setPixelSize(ui::Scale::px(Pub_Style::HANDLE_FONT_SIZE));
    label_->setFont(font);
    label_->setStyleSheet(QStringLiteral("color: %1").arg(RoomStyle::BAR_TEXT));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(ui::Scale::px(RoomStyle::SUB_VIDEO_MARGIN), 0, 0, 0);
    layout->addWidget(label_);
}

void Pub_HandleNameView::setHandleName(const QString& name) {
    label_->setText(name);
}

QString Pub_HandleNameView::handleName() const {
    return label_->text();
}
