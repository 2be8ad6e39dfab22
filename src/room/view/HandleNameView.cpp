/*
 * Shows a name in a bold label with a shadow, in a bar of fixed height. The label is the only
 * place the name is kept: text written through feedLabel is what handleName reads back.
 */
#include "room/view/HandleNameView.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/Scale.h"
#include "room/view/RoomStyle.h"
#include "room/view/RoomViewRole.h"

namespace room {

HandleNameView::HandleNameView(const RoomViewRole& role, MediatorFactory makeMediator,
                               int fontSize, QWidget* parent)
    : FeedView(role.core(), std::move(makeMediator), parent),
      nickname_(new QLabel(this)),
      dropShadow_(new QGraphicsDropShadowEffect(this)) {
    nickname_->setObjectName(QStringLiteral("nickname"));
    // Plain text, so that markup characters in a name show as typed.
    nickname_->setTextFormat(Qt::PlainText);
    QFont font = nickname_->font();
    font.setPixelSize(ui::Scale::px(fontSize));
    font.setBold(true);
    nickname_->setFont(font);
    nickname_->setStyleSheet(QStringLiteral("color: %1").arg(RoomStyle::TEXT));
    dropShadow_->setObjectName(QStringLiteral("dropShadow"));
    dropShadow_->setBlurRadius(ui::Scale::px(8));
    dropShadow_->setOffset(0, ui::Scale::px(2));
    dropShadow_->setColor(Qt::black);
    // The label takes ownership of the effect here, and a widget holds one effect at a time, so
    // setting another would delete this one.
    nickname_->setGraphicsEffect(dropShadow_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(nickname_);
    setFixedHeight(ui::Scale::px(RoomStyle::NAME_HEIGHT));
}

QString HandleNameView::handleName() const {
    return nickname_->text();
}

}  // namespace room
