#pragma once

#include <QImage>
#include <QObject>
#include <QThread>
#include <QVideoFrame>

namespace component {

// Turns camera frames into pictures on a thread of its own, one at a time. A frame that
// arrives while one is being converted waits in a single slot; a newer one replaces it, so a
// slow conversion drops pictures instead of queueing them.
class CameraFrameConverter : public QObject {
    Q_OBJECT
public:
    explicit CameraFrameConverter(QObject* parent = nullptr);
    ~CameraFrameConverter() override;

    void convert(const QVideoFrame& frame);
    // Forgets the waiting frame; a conversion under way is not reported.
    void cancel();
    qint64 droppedFrames() const { return dropped_; }

signals:
    void converted(const QImage& image);

private:
    void start(const QVideoFrame& frame);
    void finished(quint64 generation, const QImage& image);

    QThread thread_;
    QObject* worker_;
    QVideoFrame waiting_;
    bool busy_ = false;
    quint64 generation_ = 0;
    qint64 dropped_ = 0;
};

}  // namespace component
