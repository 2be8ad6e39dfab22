#pragma once

#include <QWidget>

#include "platform/ui/ImageSource.h"

namespace room {

// A balloon's picture stretched to the balloon's height: its top and bottom bands (the
// rounded corners and the pointer) keep their size, the band between them stretches.
class BalloonBackground : public QWidget {
    Q_OBJECT
public:
    static constexpr int FIXED_TOP = 32;
    static constexpr int FIXED_BOTTOM = 56;

    explicit BalloonBackground(QWidget* parent = nullptr);

    void setSource(const ui::ImageSource& source);
    const ui::ImageSource& source() const { return source_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ui::ImageSource source_;
};

}  // namespace room
