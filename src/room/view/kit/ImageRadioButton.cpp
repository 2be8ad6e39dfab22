/*
 * Funnels each change of pointer, enabled state, selection or picture into refresh(), which moves
 * the skin to the matching state, shows the picture that state names and repaints. A tap goes to
 * the group when there is one, so the group decides the selection; a button without a group
 * selects itself.
 */
#include "room/view/kit/ImageRadioButton.h"

#include <QEvent>
#include <QPainter>

#include "platform/ui/RadioGroup.h"

namespace room {

ImageRadioButton::ImageRadioButton(std::unique_ptr<ImageRadioButtonSkin> skin, QWidget* parent)
    : ImageControl(parent), skin_(std::move(skin)) {
    connect(this, &PointerArea::pointerOver, this, [this] { over_ = true; refresh(); });
    connect(this, &PointerArea::pointerOut, this, [this] { over_ = false; refresh(); });
    connect(this, &PointerArea::pointerDown, this, [this] { refresh(); });
    connect(this, &PointerArea::pointerUp, this, [this] { refresh(); });
    connect(this, &PointerArea::clicked, this, [this] {
        if (group_) {
            group_->pick(this);
        } else {
            setSelected(true);
        }
    });
}

void ImageRadioButton::setSourceUp(const ui::ImageSource& s) { sourceUp_ = s; refresh(); }
void ImageRadioButton::setSourceSelected(const ui::ImageSource& s) { sourceSelected_ = s; refresh(); }
void ImageRadioButton::setSourceDisabled(const ui::ImageSource& s) { sourceDisabled_ = s; refresh(); }

const ui::ImageSource& ImageRadioButton::sourceSelected() const {
    return sourceSelected_.isNull() ? sourceUp_ : sourceSelected_;
}

const ui::ImageSource& ImageRadioButton::sourceDisabled() const {
    return sourceDisabled_.isNull() ? sourceUp_ : sourceDisabled_;
}

// Leaves the old group before joining the new one. A null group only detaches the button, and the
// value is stored either way. A group destroyed elsewhere reads as null through the QPointer, so
// later taps select the button directly.
void ImageRadioButton::setGroup(ui::RadioGroup* group, const QVariant& value) {
    if (group_) group_->removeButton(this);
    group_ = group;
    value_ = value;
    if (group_) group_->addButton(this, value);
}

void ImageRadioButton::setSelected(bool selected) {
    if (selected == selected_) {
        return;
    }
    selected_ = selected;
    refresh();
}

void ImageRadioButton::changeEvent(QEvent* event) {
    ImageControl::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) refresh();
}

// The skin follows the button; its state names the picture shown.
void ImageRadioButton::refresh() {
    // The state has to be set first, because pictureProperty() and alpha() read the current one.
    // An enabled, hovered, selected button goes to "overAndSelected", which names
    // "sourceSelected"; that getter gives the up picture when no selected one was set.
    skin_->setCurrentState(ImageRadioButtonSkin::stateFor(isEnabled(), isPressed(), over_, selected_));
    showPicture(property(skin_->pictureProperty().toLatin1().constData()).value<ui::ImageSource>());
    // Repaints even when the picture stays the same: a disabled button without its own picture
    // keeps the up picture, but its alpha drops to 0.5.
    update();
}

void ImageRadioButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(skin_->alpha());
    const QPixmap picture = shownPixmap();
    if (!picture.isNull()) painter.drawPixmap(0, 0, picture);
}

}  // namespace room
