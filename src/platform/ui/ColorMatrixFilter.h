#pragma once

#include <QGraphicsEffect>
#include <array>

namespace ui {

// A display filter that maps each pixel's (r, g, b, a) through a 4 x 5 matrix: every output
// channel is the row's dot product with (r, g, b, a) plus the row's offset (0..255 scale).
// Install it once with QWidget::setGraphicsEffect and switch it with setEnabled: a disabled
// filter draws the widget unchanged, and the same instance can be switched on again.
class ColorMatrixFilter : public QGraphicsEffect {
    Q_OBJECT
public:
    using Matrix = std::array<qreal, 20>;

    explicit ColorMatrixFilter(const Matrix& matrix, QObject* parent = nullptr);
    // Colours unchanged, alpha multiplied by alpha.
    static Matrix alphaMatrix(qreal alpha);

    const Matrix& matrix() const { return matrix_; }
    // The matrix applied to one pixel, for callers that filter a picture themselves.
    QImage apply(const QImage& image) const;

protected:
    void draw(QPainter* painter) override;

private:
    Matrix matrix_;
};

}  // namespace ui
