#pragma once

#include <QByteArray>
#include <QObject>

namespace media {

// Where a played stream's decoded sound goes, always at the app-wide volume of the
// installed media backend.
class AudioPlayback : public QObject {
    Q_OBJECT
public:
    explicit AudioPlayback(QObject* parent = nullptr);

    // 16-bit interleaved samples.
    void play(const QByteArray& pcm, int sampleRate, int channels);
    qint64 framesPlayed() const { return frames_; }
    // The volume the latest samples played at.
    double volume() const { return volume_; }

protected:
    virtual void write(const QByteArray& pcm, int sampleRate, int channels) = 0;
    virtual void applyVolume(double) {}

private:
    qint64 frames_ = 0;
    double volume_ = -1;
};

}  // namespace media
