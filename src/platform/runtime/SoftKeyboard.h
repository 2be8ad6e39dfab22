#pragma once

#include <QObject>
#include <QRectF>

namespace runtime {

// The phone's soft keyboard as the platform reports it. A desktop without one reports nothing,
// so what follows the keyboard stays where it is.
class SoftKeyboard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isVisible() const = 0;
    // Where the keyboard covers the stage, in the stage window's coordinates; empty while it is
    // down or when the platform does not know its place.
    virtual QRectF rectangle() const = 0;

signals:
    // The keyboard came up, or moved or changed its size while up.
    void activated();
    void deactivated();
};

}  // namespace runtime
