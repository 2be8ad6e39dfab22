#pragma once

#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/media/Camera.h"
#include "platform/media/VideoFrameSink.h"


namespace mvc {
class Facade;
class Mediator;
}  // namespace mvc

// A video widget of the chat screen: a clip whose origin sits at the widget's centre, which
// can be turned in the plane about that origin and flipped about its own horizontal axis,
// holding a video surface that shows a camera or a played stream.
class VideoClipView : public QWidget {
    Q_OBJECT
public:
    using MediatorFactory = std::function<std::shared_ptr<mvc::Mediator>(VideoClipView*)>;

    explicit VideoClipView(QWidget* parent = nullptr);
    ~VideoClipView() override;

    void setMediatorFactory(mvc::Facade* core, MediatorFactory factory);
    // Registers the mediator, makes the clip and the surface and announces createComplete.
    void initialize();
    bool isCreated() const { return created_; }
    // Announces removeFromNavigator once and shows nothing from then on.
    void leave();

    // The clip.
    QPointF clipPosition() const { return clipPos_; }
    void setClipPosition(const QPointF& position);
    // The turn as set, and as read back between -180 and 180.
    double clipRotation() const { return rotation_; }
    double clipRotationRead() const;
    void setClipRotation(double degrees);
    double clipRotationX() const { return rotationX_; }
    void setClipRotationX(double degrees);

    // The surface, in the clip's coordinates.
    QRectF surfaceRect() const { return surface_; }
    void setSurfaceRect(const QRectF& rect);
    void attachCamera(media::Camera* camera);
    void attachVideo(media::VideoFrameSink* sink);
    void clearSurface();
    media::Camera* camera() const { return camera_; }
    media::VideoFrameSink* video() const { return sink_; }
    QImage currentImage() const;

signals:
    void createComplete();
    void removeFromNavigator();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void releaseCamera();

    mvc::Facade* core_ = nullptr;
    MediatorFactory makeMediator_;
    bool created_ = false;
    bool left_ = false;
    QPointF clipPos_;
    double rotation_ = 0;
    double rotationX_ = 0;
    QRectF surface_;
    QPointer<media::Camera> camera_;
    QPointer<media::VideoFrameSink> sink_;
    QImage last_;
};
