#pragma once

#include <QByteArray>
#include <QObject>

#include "platform/media/FlvAudioTag.h"

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;

namespace media {

// Decodes the audio messages of a played stream (Speex, Nellymoser, AAC, MP3) to 16-bit
// interleaved PCM, mono or stereo, at the stream's rate. Payloads are untrusted: bounded,
// checked, and refused when malformed. Lives on a codec thread.
class AudioDecoder : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kMaxPayload = 64 * 1024;

    explicit AudioDecoder(QObject* parent = nullptr);
    ~AudioDecoder() override;

    // False for a malformed or unsupported payload or one the decoder refuses.
    bool decode(const QByteArray& payload, quint32 timestamp);
    void reset();

signals:
    void samplesDecoded(const QByteArray& pcm, int sampleRate, int channels);

private:
    struct Stream {
        int format = -1;
        int sampleRate = 0;
        bool stereo = false;
        QByteArray config;
        bool operator==(const Stream&) const = default;
    };
    bool open(const Stream& stream);
    bool receiveFrames();
    bool convert();

    Stream stream_;
    AVCodecContext* context_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwrContext* resampler_ = nullptr;
    int resamplerRate_ = 0;
    int resamplerFormat_ = -1;
    int resamplerChannels_ = 0;
};

}  // namespace media
