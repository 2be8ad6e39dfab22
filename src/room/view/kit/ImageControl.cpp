/*
 * Holds the picture on show, sizes the control to it and dims it while the press filter is on.
 */
#include "room/view/kit/ImageControl.h"

#include "platform/ui/ColorMatrixFilter.h"
#include "platform/ui/Scale.h"

namespace room {

ImageControl::ImageControl(QWidget* parent)
    : PointerArea(parent),
      whiteMatrixFilter_(new ui::ColorMatrixFilter(ui::ColorMatrixFilter::alphaMatrix(PRESSED_ALPHA))) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    whiteMatrixFilter_->setEnabled(false);
    // The widget takes ownership of the effect, which is afterwards switched on and off rather
    // than replaced.
    setGraphicsEffect(whiteMatrixFilter_);
}

void ImageControl::setImageSize(const QSizeF& units) {
    sizeUnits_ = units;
    fitSize();
}

bool ImageControl::isFilterOn() const { return whiteMatrixFilter_->isEnabled(); }

bool ImageControl::showPicture(const ui::ImageSource& source) {
    if (source == shown_) {
        return false;
    }
    shown_ = source;
    // The size is set before pictureChanged(), so a subclass asking for shownPixmap() there gets
    // it at the new size.
    fitSize();
    pictureChanged();
    update();
    return true;
}

QPixmap ImageControl::shownPixmap() const { return shown_.pixmap(size()); }

void ImageControl::setFilter() { whiteMatrixFilter_->setEnabled(true); }

void ImageControl::removeFilter() { whiteMatrixFilter_->setEnabled(false); }

void ImageControl::resizeEvent(QResizeEvent* event) {
    PointerArea::resizeEvent(event);
    // The pixmap is made for the current size, so anything derived from it is out of date after a
    // resize.
    pictureChanged();
}

void ImageControl::fitSize() {
    // A set size with a zero or negative side counts as unset and the natural size is used; if
    // that is empty too, the control keeps its size.
    const QSizeF units = sizeUnits_.isEmpty() ? shown_.naturalSize() : sizeUnits_;
    if (!units.isEmpty()) {
        setFixedSize(ui::Scale::size(units.width(), units.height()));
    }
}

}  // namespace room
