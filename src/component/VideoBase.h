#pragma once

#include <QPointF>
#include <QTransform>
#include <QWidget>

namespace component {

class VideoSurface;

// The turning container of a video box. It covers the box and paints its surface turned by
// its rotation about its origin: the fit and the turn are one transform at paint time. A
// picture comes already at its painted size and turned (the transform takes that turn back
// out), so it is drawn as a plain copy. While it shows a picture it is opaque, and a new
// picture repaints only the picture's place.
class VideoBase : public QWidget {
    Q_OBJECT
public:
    explicit VideoBase(QWidget* parent);

    // The surface it paints; none until the box has initialized.
    void setSurface(VideoSurface* surface);

    // Degrees; any value, held as the caller gives it.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    // Turn about the base's own horizontal axis, applied before the turn in the plane: 180
    // shows the picture upside down, a mirror image; 0 undoes it.
    double rotationX() const { return rotationX_; }
    void setRotationX(double degrees);
    QPointF origin() const { return origin_; }
    void setOrigin(const QPointF& origin);

    qint64 paintedFrames() const { return painted_; }
    // Where the surface's picture lies in the base, in whole pixels.
    QRect pictureRect() const;

signals:
    // A picture reached the screen for the first time.
    void framePainted(const QImage& frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTransform surfaceTransform() const;
    QRectF picturePlace() const;
    static QRect coveredRect(const QTransform& transform, const QRectF& place);
    bool showsPicture() const;
    void repaintAll();
    void repaintPicture();

    VideoSurface* surface_ = nullptr;
    double rotation_ = 0;
    double rotationX_ = 0;
    QPointF origin_;
    qint64 painted_ = 0;
    qint64 lastPaintedFrame_ = -1;
};

}  // namespace component
