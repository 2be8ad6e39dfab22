/*
 * Stores the newest picture with its timestamp, turn and count before emitting, so directly
 * connected slots find the accessors already up to date.
 */
#include "platform/media/VideoFrameSink.h"

namespace media {

VideoFrameSink::VideoFrameSink(QObject* parent) : QObject(parent) {}

void VideoFrameSink::present(const QImage& image, quint32 timestamp, int turn) {
    last_ = image;
    timestamp_ = timestamp;
    turn_ = turn;
    ++count_;
    emit frameReceived(image, timestamp, turn);
}

}  // namespace media

#include "moc_VideoFrameSink.cpp"
