#include "component/CameraFrameConverter.h"

#include "platform/media/VideoFrameImage.h"

namespace component {

CameraFrameConverter::CameraFrameConverter(QObject* parent)
    : QObject(parent), worker_(new QObject) {
    worker_->moveToThread(&thread_);
    thread_.setObjectName(u"camera-view"_qs);
    thread_.start();
}

// The thread is joined before this object goes, so a conversion never posts to a dead one.
CameraFrameConverter::~CameraFrameConverter() {
    thread_.quit();
    thread_.wait();
    delete worker_;
}

void CameraFrameConverter::convert(const QVideoFrame& frame) {
    if (!frame.isValid()) return;
    if (!busy_) {
        start(frame);
        return;
    }
    if (waiting_.isValid()) ++dropped_;
    waiting_ = frame;
}

void CameraFrameConverter::cancel() {
    waiting_ = QVideoFrame();
    ++generation_;
}

void CameraFrameConverter::start(const QVideoFrame& frame) {
    busy_ = true;
    const quint64 generation = generation_;
    QMetaObject::invokeMethod(
        worker_,
        [this, frame, generation] {
            QImage image = media::VideoFrameImage::of(frame);
            QMetaObject::invokeMethod(
                this, [this, generation, image] { finished(generation, image); },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void CameraFrameConverter::finished(quint64 generation, const QImage& image) {
    busy_ = false;
    if (generation == generation_ && !image.isNull()) emit converted(image);
    if (waiting_.isValid()) start(std::exchange(waiting_, QVideoFrame()));
}

}  // namespace component
