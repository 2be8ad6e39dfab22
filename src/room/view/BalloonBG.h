#pragma once

#include "platform/ui/ImageSource.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace room {

// The picture behind the chat history and behind each balloon. Its corners keep their size
// whatever the widget's size; only the middle stretches.
class BalloonBG : public QWidget {
    Q_OBJECT
public:
    BalloonBG(const ui::ImageSource& picture, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ui::ImageSource picture_;
    QPixmap rendered_;
};

}  // namespace room
