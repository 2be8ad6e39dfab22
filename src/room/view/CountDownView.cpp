/*
 * Draws a bar whose background colour is driven by an animation, with a centred label on top. The
 * constructor only prepares the animation; whoever starts and stops it reaches it through blink.
 * Each animation step stores its colour in bgFill_ and asks for a repaint, which fills the bar
 * with it.
 */
#include "room/view/CountDownView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVariantAnimation>

#include "platform/ui/Scale.h"
#include "room/view/RoomStyle.h"
#include "room/view/RoomViewRole.h"

namespace room {

CountDownView::CountDownView(const RoomViewRole& role, MediatorFactory makeMediator,
                             QWidget* parent)
    : RoomGroup(role.core(), std::move(makeMediator), parent),
      label_(new QLabel(this)),
      blink_(new QVariantAnimation(this)),
      bgFill_(RoomStyle::SURFACE) {
    label_->setObjectName(QStringLiteral("label"));
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignCenter);
    QFont font = label_->font();
    font.setPixelSize(ui::Scale::px(RoomStyle::TEXT_NUMBER));
    font.setBold(true);
    label_->setFont(font);
    label_->setStyleSheet(QStringLiteral("color: %1").arg(RoomStyle::TEXT));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_);
    setFixedHeight(ui::Scale::px(RoomStyle::COUNT_DOWN_HEIGHT));

    blink_->setObjectName(QStringLiteral("blink"));
    blink_->setStartValue(QColor(RoomStyle::SURFACE));
    blink_->setKeyValueAt(0.5, QColor(RoomStyle::WARNING));
    blink_->setEndValue(QColor(RoomStyle::SURFACE));
    // One loop goes to the warning colour and back, so it takes two blink times: with 500 ms each,
    // the warning colour peaks at 500 and the loop ends at 1000.
    blink_->setDuration(2 * RoomStyle::COUNT_DOWN_BLINK_MS);
    blink_->setLoopCount(-1);
    connect(blink_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        bgFill_ = value.value<QColor>();
        update();
    });
    // An endless animation emits finished when it is stopped, at whatever colour it has reached,
    // so the resting colour is put back here.
    connect(blink_, &QVariantAnimation::finished, this, [this] {
        bgFill_ = QColor(RoomStyle::SURFACE);
        update();
    });
    setIncludedInLayout(false);
}

void CountDownView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), bgFill_);
}

}  // namespace room
