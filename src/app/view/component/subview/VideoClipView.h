#pragma once

#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <memory>

namespace component {
class VideoBase;
class VideoSurface;
}  // namespace component
namespace media {
class Camera;
}
namespace mvc {
class Facade;
class Mediator;
}  // namespace mvc
namespace rtmp {
class NetStream;
}

// A video widget of the chat screen: a clip (the component's turning base) whose origin sits
// at the widget's centre, turned in the plane about that origin and flipped about its own
// horizontal axis, holding a video surface that shows a camera or a played stream.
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
    QPointF clipPosition() const;
    void setClipPosition(const QPointF& position);
    // The turn as set, and as read back between -180 and 180.
    double clipRotation() const;
    double clipRotationRead() const;
    void setClipRotation(double degrees);
    double clipRotationX() const;
    void setClipRotationX(double degrees);

    // The surface, in the clip's coordinates.
    QRectF surfaceRect() const;
    void setSurfaceRect(const QRectF& rect);
    void attachCamera(media::Camera* camera);
    void attachStream(rtmp::NetStream* stream);
    void clearSurface();
    component::VideoSurface* surface() const { return surface_; }

signals:
    void createComplete();
    void removeFromNavigator();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    mvc::Facade* core_ = nullptr;
    MediatorFactory makeMediator_;
    bool created_ = false;
    bool left_ = false;
    component::VideoBase* clip_;
    component::VideoSurface* surface_;
};
