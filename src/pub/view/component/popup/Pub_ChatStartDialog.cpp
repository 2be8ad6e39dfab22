/*
 * Shows a notice with a name, a caption and a stop button on a background whose colour is
 * animated. The constructor only prepares the blink; it runs once startBlink() is called, and each
 * step stores a colour in bgFill_ for paintEvent() to draw. The dialog reports being shown and the
 * stop click through popupEvent, and initialize() registers the mediator. The name label starts
 * empty and is filled through handleName().
 */
#include "pub/view/component/popup/Pub_ChatStartDialog.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "platform/ui/PopupLayer.h"
#include "platform/ui/Scale.h"
#include "platform/ui/View.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/component/subview/Pub_ImageButton.h"
#include "pub/view/mediator/Pub_ChatStartDialogMediator.h"
#include "room/view/RoomImages.h"
#include "room/view/RoomStyle.h"
#include "shared/view/Widgets.h"

Pub_ChatStartDialog::Pub_ChatStartDialog(QWidget* parent)
    : RoomPopup(parent),
      bgFill_(Pub_Style::CHAT_START_FILL),
      blink_(new QVariantAnimation(this)),
      handleName_(shared::Widgets::textLabel({}, Pub_Style::CHAT_START_NAME_SIZE, true,
                                               RoomStyle::TEXT, this)),
      stopSound_(new Pub_ImageButton(this)) {
    setObjectName(QStringLiteral("Pub_ChatStartDialog"));
    setFollowsView(true);
    resize(ui::Scale::size(Pub_Style::CHAT_START_WIDTH, Pub_Style::CHAT_START_HEIGHT));

    // One blink: the fill lights up and settles back, over and over while the notice shows.
    blink_->setStartValue(QColor(Pub_Style::CHAT_START_FILL));
    // The brightest point lies halfway. Start and end share one colour, so the loop repeats
    // without a jump.
    blink_->setKeyValueAt(0.5, QColor(Pub_Style::CHAT_START_BLINK));
    blink_->setEndValue(QColor(Pub_Style::CHAT_START_FILL));
    blink_->setDuration(Pub_Style::CHAT_START_BLINK_MS);
    // A loop count of -1 repeats until the animation is stopped or destroyed.
    blink_->setLoopCount(-1);
    connect(blink_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        // The colour is stored before update(), which only schedules the repaint that reads it.
        bgFill_ = value.value<QColor>();
        update();
    });

    handleName_->setObjectName(QStringLiteral("handle_name"));
    // The caption continues the name above it, reading as "the chat with ... has begun", so the
    // name has to come first in the column.
    QLabel* caption = shared::Widgets::textLabel(QStringLiteral("さんとのチャットが始まりました"),
                                                   Pub_Style::CHAT_START_CAPTION_SIZE, false,
                                                   RoomStyle::TEXT, this);
    stopSound_->setObjectName(QStringLiteral("stop_sound"));
    stopSound_->setSource(RoomImages::pub(QStringLiteral("btn_stop_enter_sound")));
    stopSound_->setFixedSize(
        ui::Scale::size(Pub_Style::CHAT_START_STOP_WIDTH, Pub_Style::CHAT_START_STOP_HEIGHT));
    connect(stopSound_, &Pub_ImageButton::clicked, this, [this] {
        // A click that arrives after the dialog has left the stage is dropped.
        if (!hasLeftStage()) emit popupEvent(CLICK_STOP_SOUND);
    });

    auto* column = new QVBoxLayout(this);
    const int pad = ui::Scale::px(RoomStyle::DIALOG_MARGIN);
    column->setContentsMargins(pad, pad, pad, pad);
    column->setSpacing(ui::Scale::px(RoomStyle::DIALOG_GAP) / 2);
    column->addWidget(handleName_);
    column->addWidget(caption);
    column->addWidget(stopSound_, 0, Qt::AlignHCenter);
}

void Pub_ChatStartDialog::initialize() {
    Pub_ApplicationFacade::getInstance()->registerMediator(
        std::make_shared<Pub_ChatStartDialogMediator>(this));
}

void Pub_ChatStartDialog::startBlink() {
    if (!isBlinking()) blink_->start();
}

bool Pub_ChatStartDialog::isBlinking() const {
    return blink_->state() == QAbstractAnimation::Running;
}

// Centred over the active view again after each of its resizes.
void Pub_ChatStartDialog::applyLayoutRule() {
    // Without an active view there is nothing to centre on, and the dialog stays where it is.
    if (ui::View* view = activeView()) ui::PopupLayer::centrePopup(this, view);
}

void Pub_ChatStartDialog::showEvent(QShowEvent* event) {
    RoomPopup::showEvent(event);
    // Every show event while on stage raises this, so a listener may hear it more than once.
    if (!hasLeftStage()) emit popupEvent(SHOW_VIEW);
}

void Pub_ChatStartDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = ui::Scale::px(Pub_Style::CHAT_START_RADIUS);
    const qreal border = ui::Scale::px(Pub_Style::CHAT_START_BORDER);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Pub_Style::CHAT_START_BORDER_COLOR));
    painter.drawRoundedRect(rect(), radius, radius);
    painter.setBrush(bgFill_);
    // The border is the rim of the first shape left uncovered by this smaller one. Taking the
    // border off the radius keeps the corners parallel: radius 12 with border 2 gives an inner
    // radius of 10.
    painter.drawRoundedRect(QRectF(rect()).adjusted(border, border, -border, -border),
                            radius - border, radius - border);
}
