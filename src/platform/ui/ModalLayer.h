#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

// How a modal popup covers what lies beneath it.
struct ModalStyle {
    QColor colour = Qt::black;
    qreal opacity = 0.4;
    qreal blur = 0;  // accepted for completeness; the desktop layer draws no blur
};

// Covers the whole popup host beneath a modal popup and takes every touch there.
class ModalLayer : public QWidget {
    Q_OBJECT
public:
    ModalLayer(const ModalStyle& style, QWidget* host);

    const ModalStyle& style() const { return style_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ModalStyle style_;
};

}  // namespace ui
