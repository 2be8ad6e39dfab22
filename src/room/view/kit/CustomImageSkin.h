#pragma once

#include <QColor>

#include "platform/ui/Skin.h"

class QPainter;
class QWidget;

namespace room {

// The push button's skin, back to front: a background (only while the host has a
// "backgroundColor" property, with "backgroundAlpha"), the picture, a foreground, and the
// broken-image mark in the state "invalid". States: "uninitialized", "loading", "ready",
// "invalid", "disabled"; the whole skin is drawn at half opacity in "disabled".
class CustomImageSkin : public ui::Skin {
    Q_OBJECT
public:
    static constexpr qreal DISABLED_ALPHA = 0.5;

    CustomImageSkin();

    // The state for a host that is (not) enabled and shows a picture that can(not) be drawn.
    void follow(bool enabled, bool hasPicture, bool pictureValid);
    void paint(QPainter& painter, const QWidget& host, const QPixmap& picture) const;
    qreal alpha() const;
    // Whether paint() covers the host's whole rectangle, not only the picture's pixels.
    bool paintsWholeRect(const QWidget& host) const;

private:
    // The host's background fill; an invalid colour when it has none.
    static QColor backgroundFill(const QWidget& host);
    static void paintBrokenImage(QPainter& painter, const QRect& area);
};

}  // namespace room
