#pragma once

#include <QImage>
#include <QObject>

namespace media {

// Receives the decoded pictures of a played stream; a video view shows them, a test reads
// them. turn is the quarter turn, in degrees, a picture was made turned by.
class VideoFrameSink : public QObject {
    Q_OBJECT
public:
    explicit VideoFrameSink(QObject* parent = nullptr);

    void present(const QImage& image, quint32 timestamp, int turn = 0);
    const QImage& lastFrame() const { return last_; }
    int lastTurn() const { return turn_; }
    quint32 lastTimestamp() const { return timestamp_; }
    qint64 frameCount() const { return count_; }

signals:
    void frameReceived(const QImage& image, quint32 timestamp, int turn);

private:
    QImage last_;
    quint32 timestamp_ = 0;
    int turn_ = 0;
    qint64 count_ = 0;
};

}  // namespace media
