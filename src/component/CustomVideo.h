#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/media/Camera.h"

namespace rtmp {
class NetStream;
}

namespace component {

class VideoBase;
class VideoSurface;

// The room's video box. It shows one camera or one played stream, fitted into the box with
// the source's aspect ratio, centred and turned about the box's centre, never cropped,
// stretched or mirrored. A camera is taken only while camera permission is granted. Fits run
// on the next turn of the event loop, with the size laid out by then.
class CustomVideo : public QWidget {
    Q_OBJECT
public:
    static constexpr int VIDEO_STREAME_WIDTH = 320;
    static constexpr int VIDEO_STREAME_HEIGHT = 240;

    explicit CustomVideo(QWidget* parent = nullptr);
    ~CustomVideo() override;

    // Makes the surface; attaches before this are dropped. Runs once.
    virtual void initialize();
    // Stops following the stage and drops the picture; announces removeFromNavigator once.
    void leaveStage();
    bool hasLeftStage() const { return leftStage_; }

    void attachCamera(media::Camera* camera);
    void attachNetStream(rtmp::NetStream* stream);
    void setVideoSize(double width, double height);
    // -1 turns a further quarter; any other angle is set.
    void rotateVideo(double angle = -1);
    double rotate() const { return rotation_; }
    double sourceWidth() const;
    double sourceHeight() const;

    VideoBase* base() const { return base_; }
    VideoSurface* vid() const { return vid_; }
    media::Camera* cam() const { return cam_; }

signals:
    void createComplete();
    void removeFromNavigator();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static double heldRotation(double degrees);
    bool cameraPermitted() const;
    void requestFit();
    void resizeVideo();
    void onCreated();
    void dealloc();

    VideoBase* base_;
    VideoSurface* vid_ = nullptr;
    QPointer<media::Camera> cam_;
    double vidW_ = VIDEO_STREAME_WIDTH;
    double vidH_ = VIDEO_STREAME_HEIGHT;
    bool isUseNS_ = false;
    double rotation_ = 0;
    bool fitPending_ = false;
    bool leftStage_ = false;
    QMetaObject::Connection stageListener_;
};

}  // namespace component
