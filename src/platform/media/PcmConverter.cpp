#include "platform/media/PcmConverter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace media {

void PcmConverter::reset(const QAudioFormat& input, int outputRate) {
    input_ = input;
    outputRate_ = outputRate;
    pending_.clear();
    position_ = 0.0;
}

QByteArray PcmConverter::convert(const QByteArray& chunk) {
    const int frameBytes = input_.bytesPerFrame();
    if (frameBytes <= 0 || outputRate_ <= 0 || input_.sampleRate() <= 0) return {};
    pending_.append(chunk);
    const qsizetype frames = pending_.size() / frameBytes;
    const double step = double(input_.sampleRate()) / outputRate_;
    QByteArray out;
    out.reserve(qsizetype(frames / step + 2) * qsizetype(sizeof(qint16)));
    for (; position_ < double(frames); position_ += step) {
        const qint16 sample = sampleAt(pending_.constData() + qsizetype(position_) * frameBytes);
        out.append(reinterpret_cast<const char*>(&sample), sizeof sample);
    }
    position_ -= double(frames);
    pending_.remove(0, frames * frameBytes);
    return out;
}

qint16 PcmConverter::sampleAt(const char* frame) const {
    switch (input_.sampleFormat()) {
        case QAudioFormat::UInt8:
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
