/*
 * Gives a push button the look of the present skin. The size hints scale the style's values for
 * the screen, and paintEvent() replaces Qt's own drawing by mapping the widget's condition to a
 * skin state.
 */
#include "aud/view/component/subview/Aud_DataButton.h"

#include <QPainter>

#include "aud/view/Aud_Style.h"
#include "aud/view/component/skin/Aud_PresentButtonSkin.h"
#include "platform/ui/Scale.h"

Aud_DataButton::Aud_DataButton(QWidget* parent) : QPushButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

QSize Aud_DataButton::minimumSizeHint() const {
    const QSize least = Aud_PresentButtonSkin::minimumSize();
    return ui::Scale::size(least.width(), least.height());
}

QSize Aud_DataButton::sizeHint() const {
    return ui::Scale::size(Aud_Style::PRESENT_BUTTON_WIDTH, Aud_Style::PRESENT_BUTTON_HEIGHT);
}

void Aud_DataButton::paintEvent(QPaintEvent*) {
    using State = Aud_PresentButtonSkin::State;
    // The order matters: a pressed button is usually under the mouse as well, so testing the hover
    // first would hide Down. Disabled outranks both.
    const State state = !isEnabled() ? State::Disabled
                        : isDown()   ? State::Down
                        : underMouse() ? State::Over
                                       : State::Up;
    QPainter painter(this);
    Aud_PresentButtonSkin::paint(painter, rect(), text(), state);
}
