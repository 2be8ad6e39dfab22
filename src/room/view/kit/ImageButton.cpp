/*
 * Turns pointer events and enabled changes into the picture shown, the pressed dimming and the
 * skin's state. A new picture or size comes back from ImageControl through pictureChanged(), which
 * updates the skin's state before the mask, because the mask depends on that state. Painting is
 * left to the skin, which gets the pixmap at the current size.
 */
#include "room/view/kit/ImageButton.h"

#include <QBitmap>
#include <QEvent>
#include <QPainter>

namespace room {

ImageButton::ImageButton(std::unique_ptr<CustomImageSkin> skin, QWidget* parent)
    : ImageControl(parent), skin_(std::move(skin)) {
    connect(this, &PointerArea::pointerDown, this, [this] { mouseDownHandler(); });
    connect(this, &PointerArea::pointerUp, this, [this] { mouseUpHandler(); });
    connect(this, &PointerArea::pointerOut, this, [this] { mouseOutHandler(); });
    connect(this, &PointerArea::clicked, this, [this] { clickHandler(); });
    connect(skin_.get(), &ui::Skin::stateChanged, this, qOverload<>(&QWidget::update));
}

void ImageButton::setSource(const ui::ImageSource& source) {
    upImg_ = downImg_ = disableImg_ = source;
    showPicture(source);
    // showPicture() skips pictureChanged() when the source is the one already shown, so the skin
    // is brought up to date here as well.
    followSkin();
}

void ImageButton::mouseDownHandler() {
    updateImage(QStringLiteral("down"));
    setFilter();
}

void ImageButton::mouseUpHandler() {
    updateImage(QStringLiteral("up"));
    removeFilter();
}

void ImageButton::mouseOutHandler() {
    updateImage(QStringLiteral("up"));
    removeFilter();
}

void ImageButton::clickHandler() { removeFilter(); }

// An empty picture, or the one already shown, changes nothing.
void ImageButton::updateImage(const QString& state) {
    const ui::ImageSource& picked = state == u"down"      ? downImg_
                                    : state == u"disable" ? disableImg_
                                                          : upImg_;
    if (!picked.isNull()) {
        showPicture(picked);
    }
}

void ImageButton::changeEvent(QEvent* event) {
    ImageControl::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        updateImage(isEnabled() ? QStringLiteral("up") : QStringLiteral("disable"));
        // After setSource() alone the disable picture equals the shown one and showPicture() does
        // nothing, so this call is what moves the skin to "disabled".
        followSkin();
    }
}

void ImageButton::followSkin() {
    skin_->follow(isEnabled(), !shownSource().isNull(), shownSource().isValid());
}

// Touches land wherever the picture is not wholly transparent, faint parts (a translucent
// disc) included. The mask is the region the skin paints, so it never hides what is drawn: a
// skin that fills the whole rectangle (a background, the broken-image icon) takes it all.
void ImageButton::pictureChanged() {
    followSkin();
    const QPixmap picture = shownPixmap();
    if (picture.isNull() || skin_->paintsWholeRect(*this)) {
        clearMask();
    } else {
        setMask(paintedRegion(picture.toImage()));
    }
}

QBitmap ImageButton::paintedRegion(const QImage& picture) {
    // ARGB32 holds one 32-bit value per pixel with plain alpha, so a scan line can be read as
    // QRgb.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QImage bits(argb.size(), QImage::Format_MonoLSB);
    // In a mask, bits of color1 stay visible and take touches, while bits of color0 are cut away.
    bits.setColor(0, QColor(Qt::color0).rgb());
    bits.setColor(1, QColor(Qt::color1).rgb());
    bits.fill(0);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // An alpha of 1 out of 255 is enough to keep a pixel.
            if (qAlpha(line[x]) > 0) bits.setPixel(x, y, 1);
        }
    }
    return QBitmap::fromImage(bits);
}

bool ImageButton::event(QEvent* event) {
    const bool handled = ImageControl::event(event);
    if (event->type() == QEvent::DynamicPropertyChange) {
        // This runs for every dynamic property, not just the background ones, and rebuilds the
        // mask each time.
        pictureChanged();
    }
    return handled;
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    skin_->paint(painter, *this, shownPixmap());
}

}  // namespace room
