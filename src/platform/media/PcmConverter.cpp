/*
 * Picks input frames on a fixed output grid and turns their first channel into 16-bit samples.
 * reset() must supply a valid format and rate first, otherwise convert() returns nothing and
 * discards the chunk.
 */
#include "platform/media/PcmConverter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace media {

void PcmConverter::reset(const QAudioFormat& input, int outputRate) {
    input_ = input;
    outputRate_ = outputRate;
    pending_.clear();
    consumedFrames_ = 0;
    produced_ = 0;
}

QByteArray PcmConverter::convert(const QByteArray& chunk) {
    const int frameBytes = input_.bytesPerFrame();
    if (frameBytes <= 0 || outputRate_ <= 0 || input_.sampleRate() <= 0) return {};
    pending_.append(chunk);
    const qsizetype frames = pending_.size() / frameBytes;
    const qint64 inputRate = input_.sampleRate();
    QByteArray out;
    for (;; ++produced_) {
        // From 48000 to 8000 Hz, outputs 0, 1 and 2 want input frames 0, 6 and 12. A first chunk
        // of 10 frames yields two samples; the third then finds its frame at 12 - 10 = 2 in the
        // next chunk.
        const qint64 frame = produced_ * inputRate / outputRate_ - consumedFrames_;
        if (frame >= frames) break;
        const qint16 sample = sampleAt(pending_.constData() + frame * frameBytes);
        out.append(reinterpret_cast<const char*>(&sample), sizeof sample);
    }
    consumedFrames_ += frames;
    // Bytes of an incomplete last frame stay for the next chunk.
    pending_.remove(0, frames * frameBytes);
    return out;
}

qint16 PcmConverter::sampleAt(const char* frame) const {
    switch (input_.sampleFormat()) {
        case QAudioFormat::UInt8:
            // Unsigned silence is 128, so 128 maps to 0 and 255 to 32512.
            return qint16((int(quint8(*frame)) - 128) * 256);
        case QAudioFormat::Int16: {
            qint16 v;
            std::memcpy(&v, frame, sizeof v);
            return v;
        }
        case QAudioFormat::Int32: {
            qint32 v;
            std::memcpy(&v, frame, sizeof v);
            return qint16(v >> 16);
        }
        case QAudioFormat::Float: {
            float v;
            std::memcpy(&v, frame, sizeof v);
            return qint16(std::lround(std::clamp(double(v), -1.0, 1.0) * 32767.0));
        }
        default:
            return 0;
    }
}

}  // namespace media
