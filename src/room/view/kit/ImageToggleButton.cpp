/*
 * Pointer handlers show a picture at once through updateImage() and switch the press filter, while
 * new sources wait for a pass on the next frame. That pass, applySettledPicture(), ignores hover
 * and press and looks only at the enabled and selected flags. Both routes end in updateImage(),
 * which maps a state name to a picture.
 */
#include "room/view/kit/ImageToggleButton.h"

#include <QEvent>
#include <QPainter>

#include "platform/ui/NextFrame.h"

namespace room {

ImageToggleButton::ImageToggleButton(QWidget* parent) : ImageControl(parent) {
    // The lambdas call virtual handlers, so a subclass changes the behaviour by overriding them
    // and needs no connections of its own.
    connect(this, &PointerArea::pointerOver, this, [this] { mouseOverHandler(); });
    connect(this, &PointerArea::pointerDown, this, [this] { mouseDownHandler(); });
    connect(this, &PointerArea::pointerUp, this, [this] { mouseUpHandler(); });
    connect(this, &PointerArea::pointerOut, this, [this] { mouseOutHandler(); });
    connect(&skin_, &ui::Skin::stateChanged, this, qOverload<>(&QWidget::update));
}

void ImageToggleButton::setSelected(bool selected) {
    if (selected == isSelected_) {
        return;
    }
    // The flag and the picture change before the signal goes out, so listeners find the toggle in
    // its new state, and one that sets the same value again ends at the test above.
    isSelected_ = selected;
    updateImage(selected ? QStringLiteral("selected") : QStringLiteral("up"));
    emit selectedChanged(selected);
}

void ImageToggleButton::setSourceUp(const ui::ImageSource& s) { upImg_ = s; invalidateLayout(); }
void ImageToggleButton::setSourceOver(const ui::ImageSource& s) { overImg_ = s; invalidateLayout(); }
void ImageToggleButton::setSourceDown(const ui::ImageSource& s) { downImg_ = s; invalidateLayout(); }
void ImageToggleButton::setSourceDisable(const ui::ImageSource& s) { disableImg_ = s; invalidateLayout(); }
void ImageToggleButton::setSourceSelected(const ui::ImageSource& s) { selectedImg_ = s; invalidateLayout(); }

void ImageToggleButton::mouseOverHandler() {
    if (isSelected_) {
        updateImage(QStringLiteral("selected"));
        return;
    }
    updateImage(QStringLiteral("over"));
    setFilter();
}

void ImageToggleButton::mouseDownHandler() {
    if (isSelected_) {
        updateImage(QStringLiteral("selected"));
        return;
    }
    updateImage(QStringLiteral("down"));
    setFilter();
}

void ImageToggleButton::mouseUpHandler() {
    // The filter goes before the flip, because hover and press put it on an unselected toggle and
    // the selected picture is shown without it. A tap on an unselected toggle thus runs: down
    // picture at 40 %, filter off, selected picture, selectedChanged(true).
    removeFilter();
    setSelected(!isSelected_);
}

void ImageToggleButton::mouseOutHandler() {
    if (isSelected_) {
        updateImage(QStringLiteral("selected"));
        return;
    }
    updateImage(QStringLiteral("up"));
    removeFilter();
}

// An empty picture falls back to the up picture.
void ImageToggleButton::updateImage(const QString& state) {
    // A name not listed here gives the up picture. The disabled state is spelled "disable" in this
    // class, and a misspelt name would silently show the up picture.
    const ui::ImageSource& picked = state == u"over"       ? overImg_
                                    : state == u"down"     ? downImg_
                                    : state == u"disable"  ? disableImg_
                                    : state == u"selected" ? selectedImg_
                                                           : upImg_;
    showPicture(picked.isNull() ? upImg_ : picked);
}

void ImageToggleButton::changeEvent(QEvent* event) {
    ImageControl::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        // Enabling shows the up picture first even when the toggle is selected; the pass requested
        // below then brings the selected picture back.
        updateImage(isEnabled() ? QStringLiteral("up") : QStringLiteral("disable"));
        skin_.follow(isEnabled(), true, true);
        invalidateLayout();
    }
}

// Several requests before the next frame share one pass, so setting all five sources in a row
// updates the picture once, with the final values.
void ImageToggleButton::invalidateLayout() {
    if (layoutPending_) {
        return;
    }
    layoutPending_ = true;
    ui::NextFrame::call(this, [this] {
        // Cleared before the work, so a request made during the pass schedules another one instead
        // of being lost.
        layoutPending_ = false;
        applySettledPicture();
    });
}

void ImageToggleButton::applySettledPicture() {
    updateImage(!isEnabled()  ? QStringLiteral("disable")
                : isSelected_ ? QStringLiteral("selected")
                              : QStringLiteral("up"));
}

void ImageToggleButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    skin_.paint(painter, *this, shownPixmap());
}

}  // namespace room
