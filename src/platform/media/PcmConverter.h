#pragma once

#include <QAudioFormat>
#include <QByteArray>

namespace media {

// Turns whatever a capture device delivers into 16-bit mono at the rate asked for: the first
// channel only, nearest-sample resampling. Keeps partial frames and the resampling phase
// between chunks, so a stream cut anywhere converts the same.
class PcmConverter {
public:
    void reset(const QAudioFormat& input, int outputRate);
    QByteArray convert(const QByteArray& chunk);

private:
    qint16 sampleAt(const char* frame) const;

    QAudioFormat input_;
    int outputRate_ = 0;
    QByteArray pending_;
    // Totals since reset, so the resampling grid never drifts.
    qint64 consumedFrames_ = 0;
    qint64 produced_ = 0;
};

}  // namespace media
