/*
 * Chooses the state of a picture button's skin and paints the background and the picture or
 * broken-image mark to match. follow() sets the state from the host's condition; paint() and
 * paintsWholeRect() read it together with the host's background properties, so follow() has to run
 * first for their results to be current.
 */
#include "room/view/kit/CustomImageSkin.h"

#include <QPainter>
#include <QWidget>

#include "room/view/RoomStyle.h"

namespace room {

CustomImageSkin::CustomImageSkin() {
    for (const char* name : {"uninitialized", "loading", "ready", "invalid", "disabled"}) {
        const QString state = QString::fromLatin1(name);
        addState({state, {}, {{QStringLiteral("alpha"), state == u"disabled" ? DISABLED_ALPHA : 1.0}}});
    }
}

// Embedded pictures load at once, so "loading" passes within the call.
void CustomImageSkin::follow(bool enabled, bool hasPicture, bool pictureValid) {
    // Disabled wins over a missing or bad picture, so a disabled host shows no broken-image mark.
    if (!enabled) {
        setCurrentState(QStringLiteral("disabled"));
    } else if (!hasPicture) {
        // With no picture the state stays as it was, except that "disabled" gives way to "ready".
        setCurrentState(currentState() == u"disabled" ? QStringLiteral("ready") : currentState());
    } else {
        setCurrentState(QStringLiteral("loading"));
        setCurrentState(pictureValid ? QStringLiteral("ready") : QStringLiteral("invalid"));
    }
}

qreal CustomImageSkin::alpha() const { return value(QStringLiteral("alpha"), 1.0).toReal(); }

QColor CustomImageSkin::backgroundFill(const QWidget& host) {
    const QVariant background = host.property("backgroundColor");
    // A property that is absent or can't be read as a colour means no background.
    if (!background.canConvert<QColor>() || !background.value<QColor>().isValid()) {
        return {};
    }
    QColor fill = background.value<QColor>();
    const QVariant alpha = host.property("backgroundAlpha");
    fill.setAlphaF(alpha.isValid() ? alpha.toReal() : 1.0);
    return fill;
}

bool CustomImageSkin::paintsWholeRect(const QWidget& host) const {
    // In these cases paint() may draw outside the picture's pixels, so this test has to change
    // together with paint().
    return currentState() == u"invalid" || backgroundFill(host).isValid();
}

void CustomImageSkin::paint(QPainter& painter, const QWidget& host, const QPixmap& picture) const {
    painter.save();
    // The opacity multiplies the background's own alpha: a backgroundAlpha of 0.5 in "disabled"
    // ends up as 0.25.
    painter.setOpacity(alpha());
    if (const QColor fill = backgroundFill(host); fill.isValid()) {
        painter.fillRect(host.rect(), fill);
    }
    if (currentState() == u"invalid") {
        paintBrokenImage(painter, host.rect());
    } else if (!picture.isNull()) {
        painter.drawPixmap(0, 0, picture);
    }
    painter.restore();
}

void CustomImageSkin::paintBrokenImage(QPainter& painter, const QRect& area) {
    // The mark is at most 32 pixels a side and shrinks with the host: 100 x 20 gives 20.
    const int side = std::min({area.width(), area.height(), 32});
    const QRect mark(area.center() - QPoint(side / 2, side / 2), QSize(side, side));
    painter.setPen(QPen(QColor(RoomStyle::KIT_BROKEN_IMAGE), 2));
    // Moving in by one pixel keeps the 2-pixel outline inside mark.
    painter.drawRect(mark.adjusted(1, 1, -1, -1));
    painter.drawLine(mark.topLeft(), mark.bottomRight());
}

}  // namespace room
