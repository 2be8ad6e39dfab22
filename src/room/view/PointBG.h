#pragma once

#include "platform/ui/ImageSource.h"

#include <QString>
#include <QWidget>

namespace room {

// The picture behind the point display, drawn to the widget's size.
class PointBG : public QWidget {
    Q_OBJECT
public:
    PointBG(const ui::ImageSource& picture, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ui::ImageSource picture_;
};

}  // namespace room
