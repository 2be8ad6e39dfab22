#include "platform/media/VideoFrameSink.h"

namespace media {

VideoFrameSink::VideoFrameSink(QObject* parent) : QObject(parent) {}

void VideoFrameSink::present(const QImage& image, quint32 timestamp) {
    last_ = image;
    timestamp_ = timestamp;
    ++count_;
    emit frameReceived(image, timestamp);
}

}  // namespace media

#include "moc_VideoFrameSink.cpp"
