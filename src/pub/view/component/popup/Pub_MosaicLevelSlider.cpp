/*
 * Builds a horizontal slider from 0 to 100, styled by a sheet and laid over a background picture.
 * Its value leaves through valueChange, except when setLevelQuietly moves the thumb. playHideFade
 * runs a fade whose end is passed on as endFadeIn. hideFade_ ties the two opacity methods
 * together: while it is set, no second fade starts and showFullOpacity does nothing.
 */
#include "pub/view/component/popup/Pub_MosaicLevelSlider.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>

#include "platform/ui/Fade.h"
#include "platform/ui/Scale.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/mediator/Pub_MosaicLevelSliderMediator.h"
#include "room/view/RoomImages.h"

namespace {

// Track, the filled part up to the thumb and the thumb; disabled, the same at half opacity.
QString controlStyle() {
    using ui::Scale;
    // HexArgb puts the alpha first, the form a style sheet reads: #ffffff becomes #80ffffff.
    const auto half = [](const QString& colour) {
        QColor c(colour);
        c.setAlphaF(0.5);
        return c.name(QColor::HexArgb);
    };
    const int groove = Scale::px(8);
    const int thumb = Scale::px(40);
    // The negative margin lets the thumb stand out above and below the thin groove. With a groove
    // of 8 and a thumb of 40 it is (40 - 8) / 2 = 16 on either side, and the radii 4 and 20 round
    // both off fully. %3 occurs twice and takes the same value in both places.
    return QStringLiteral(
               "QSlider::groove:horizontal { height: %1px; background: %2; border-radius: %3px; }"
               "QSlider::sub-page:horizontal { background: %4; border-radius: %3px; }"
               "QSlider::handle:horizontal { width: %5px; margin: -%6px 0; background: %7;"
               " border-radius: %8px; }"
               "QSlider::groove:horizontal:disabled { background: %9; }"
               "QSlider::sub-page:horizontal:disabled { background: %10; }"
               "QSlider::handle:horizontal:disabled { background: %11; }")
        .arg(groove)
        .arg(Pub_Style::MOSAIC_TRACK_COLOR)
        .arg(groove / 2)
        .arg(Pub_Style::MOSAIC_FILL_COLOR)
        .arg(thumb)
        .arg((thumb - groove) / 2)
        .arg(Pub_Style::MOSAIC_THUMB_COLOR)
        .arg(thumb / 2)
        .arg(half(Pub_Style::MOSAIC_TRACK_COLOR), half(Pub_Style::MOSAIC_FILL_COLOR),
             half(Pub_Style::MOSAIC_THUMB_COLOR));
}

}  // namespace

Pub_MosaicLevelSlider::Pub_MosaicLevelSlider(QWidget* parent)
    : RoomGroup(
          Pub_ApplicationFacade::getInstance(),
          [](RoomGroup* group) {
              return std::make_shared<Pub_MosaicLevelSliderMediator>(
                  static_cast<Pub_MosaicLevelSlider*>(group));
          },
          parent),
      slider_(new QSlider(Qt::Horizontal, this)) {
    setObjectName(QStringLiteral("mosaic_level_slider"));
    slider_->setObjectName(QStringLiteral("slider"));
    slider_->setRange(0, 100);
    slider_->setSingleStep(1);
    slider_->setPageStep(10);
    // The pixel sizes are worked out once, here; nothing in this class rebuilds the sheet later.
    slider_->setStyleSheet(controlStyle());
    resize(ui::Scale::size(Pub_Style::MOSAIC_SLIDER_WIDTH, Pub_Style::MOSAIC_SLIDER_HEIGHT));
    auto* layout = new QHBoxLayout(this);
    const int padding = ui::Scale::px(Pub_Style::MOSAIC_SLIDER_PADDING);
    layout->setContentsMargins(padding, 0, padding, 0);
    layout->addWidget(slider_);
    // Qt raises valueChanged only when the value differs, so setting the current level again sends
    // nothing.
    connect(slider_, &QSlider::valueChanged, this, &Pub_MosaicLevelSlider::valueChange);
}

void Pub_MosaicLevelSlider::setLevelQuietly(int level) {
    // Blocks the slider's signals until the method returns, so valueChange stays silent while the
    // thumb still moves. The range bounds the level: 130 becomes 100.
    const QSignalBlocker quiet(slider_);
    slider_->setValue(level);
}

void Pub_MosaicLevelSlider::playHideFade() {
    // A second call during the fade is dropped, so the fade does not restart. The guarded pointer
    // empties by itself once the fade object is destroyed.
    if (hideFade_) return;
    hideFade_ = new ui::Fade(this, 1.0, 0.0, Pub_Style::MOSAIC_SLIDER_FADE_MS);
    // The fade leaves the slider transparent; it is taken away right after.
    connect(hideFade_, &ui::Fade::finished, this, &Pub_MosaicLevelSlider::endFadeIn);
    hideFade_->start();
}

void Pub_MosaicLevelSlider::showFullOpacity() {
    // Qt deletes the effect that is taken off the widget, which brings back full opacity at once.
    if (!hideFade_) setGraphicsEffect(nullptr);
}

void Pub_MosaicLevelSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(rect(), RoomImages::pub(QStringLiteral("mosaic_slider_bg")).pixmap(size()));
}
