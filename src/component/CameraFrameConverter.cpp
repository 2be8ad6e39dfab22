#include "component/CameraFrameConverter.h"

#include "platform/media/VideoFrameScaler.h"

namespace component {

CameraFrameConverter::CameraFrameConverter(QObject* parent)
    : QObject(parent), worker_(new QObject), scaler_(std::make_unique<media::VideoFrameScaler>()) {
    worker_->moveToThread(&thread_);
    thread_.setObjectName(u"camera-view"_qs);
    thread_.start();
}

// The thread is joined before this object goes, so a conversion never posts to a dead one,
// and one that finishes meanwhile is dropped with this object's events.
CameraFrameConverter::~CameraFrameConverter() {
    thread_.quit();
    thread_.wait();
    delete worker_;
}

void CameraFrameConverter::convert(const QVideoFrame& frame, const QSize& size, qreal pixelRatio) {
    if (!frame.isValid()) return;
    const Request request{frame, size, pixelRatio};
    if (!busy_) {
        start(request);
        return;
    }
    if (waiting_.frame.isValid()) ++dropped_;
    waiting_ = request;
}

void CameraFrameConverter::start(const Request& request) {
    busy_ = true;
    media::VideoFrameScaler* scaler = scaler_.get();
    QMetaObject::invokeMethod(
        worker_,
        [this, scaler, request] {
            QImage image = scaler->toRgb(request.frame, request.size);
            image.setDevicePixelRatio(request.pixelRatio);
            QMetaObject::invokeMethod(
                this, [this, image] { finished(image); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void CameraFrameConverter::finished(const QImage& image) {
    busy_ = false;
    if (!image.isNull()) emit converted(image);
    if (waiting_.frame.isValid()) start(std::exchange(waiting_, Request()));
}

}  // namespace component
