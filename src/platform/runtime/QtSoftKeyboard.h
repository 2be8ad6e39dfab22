#pragma once

#include <QPointer>

#include "platform/runtime/SoftKeyboard.h"

class QInputMethod;

namespace runtime {

// The soft keyboard of the platform's input method (QGuiApplication::inputMethod()).
class QtSoftKeyboard : public SoftKeyboard {
    Q_OBJECT
public:
    explicit QtSoftKeyboard(QObject* parent = nullptr);

    bool isVisible() const override;
    QRectF rectangle() const override;

private:
    void followVisibility();

    QPointer<QInputMethod> input_;
    bool visible_ = false;
};

}  // namespace runtime
