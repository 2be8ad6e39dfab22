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
        followSkin();
    }
}

void ImageButton::followSkin() {
    skin_->follow(isEnabled(), !shownSource().isNull(), shownSource().isValid());
}

// Touches land only where the picture is drawn.
void ImageButton::pictureChanged() {
    const QPixmap picture = shownPixmap();
    if (picture.isNull()) {
        clearMask();
    } else {
        setMask(QBitmap::fromImage(picture.toImage().createAlphaMask()));
    }
    followSkin();
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    skin_->paint(painter, *this, shownPixmap());
}

}  // namespace room
