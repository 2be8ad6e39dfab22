#include "app/view/component/subview/MessageListItemRender.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "app/view/AppLook.h"
#include "app/view/AppStyle.h"
#include "platform/ui/Scale.h"

MessageListItemRender::MessageListItemRender(QWidget* parent)
    : ItemRenderer(parent),
      label_(AppLook::label(QStringLiteral("message"), this, AppStyle::FONT_BODY,
                            AppStyle::TEXT_DARK)) {
    auto* layout = new QVBoxLayout(this);
    const int side = ui::Scale::px(AppStyle::GAP);
    layout->setContentsMargins(side, 0, side, 0);
    layout->addWidget(label_);
}

void MessageListItemRender::setPadding(int top, int bottom) {
    QMargins m = layout()->contentsMargins();
    layout()->setContentsMargins(m.left(), top, m.right(), bottom);
}

void MessageListItemRender::dataChanged() {
    label_->setText(data().value(QStringLiteral("message")).toString());
    updateGeometry();
}

void MessageListItemRender::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QVariant color = data().value(QStringLiteral("backgroundColor"));
    QColor fill = color.isValid() && !color.isNull() ? QColor::fromRgb(color.toUInt())
                                                     : QColor(0xFF, 0xFF, 0xFF);
    fill.setAlphaF(AppStyle::CHAT_ROW_OPACITY);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    const qreal radius = ui::Scale::px(AppStyle::CHAT_ROW_RADIUS);
    painter.drawRoundedRect(QRectF(5, 1, width() - 10, height() - 2), radius, radius);
}
