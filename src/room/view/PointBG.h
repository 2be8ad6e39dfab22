#pragma once

#include <QString>
#include <QWidget>

namespace room {

// The picture behind the point display, drawn to the widget's size.
class PointBG : public QWidget {
    Q_OBJECT
public:
    PointBG(const QString& picture, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString picture_;
};

}  // namespace room
