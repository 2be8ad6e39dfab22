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

void CameraFrameConverter::convert(const QVideoFrame& frame, const media::PictureShape& shape) {
    if (!frame.isValid()) return;
    const Request request{frame, shape};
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
            // Turned here, off the event thread, the picture paints as a plain copy.
            const QImage image =
                request.shape.finished(scaler->toRgb(request.frame, request.shape.size));
            const int turn = request.shape.turn;
            QMetaObject::invokeMethod(
                this, [this, image, turn] { finished(image, turn); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void CameraFrameConverter::finished(const QImage& image, int turn) {
    busy_ = false;
    if (!image.isNull()) emit converted(image, turn);
    if (waiting_.frame.isValid()) start(std::exchange(waiting_, Request()));
}

}  // namespace component
