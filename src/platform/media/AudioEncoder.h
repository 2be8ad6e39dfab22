#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include "platform/rtmp/MediaFrame.h"

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;

namespace media {

// Speech for FLV: Speex wideband (16 kHz, framesPerPacket frames per message) or
// Nellymoser at the microphone's rate. Takes 16-bit mono PCM at any rate, emits FLV audio
// tag bodies stamped on the capture clock. Lives on a codec thread.
class AudioEncoder : public QObject {
    Q_OBJECT
public:
    enum class Codec { Speex, Nellymoser };
    struct Settings {
        QString codec;
        // The microphone's rate in Hz; Speex ignores it.
        int sampleRate = 8000;
        // Speex's 0 to 10 quality.
        int quality = 6;
        int framesPerPacket = 2;
        bool operator==(const Settings&) const = default;
    };

    explicit AudioEncoder(QObject* parent = nullptr);
    ~AudioEncoder() override;

    // timestampMs is when the chunk's first sample was heard.
    void encode(const QByteArray& pcm, int inputRate, quint32 timestampMs,
                const Settings& settings);

    // "Speex" (any case) is Speex; every other name, the empty one included, Nellymoser.
    static Codec codecFor(const QString& name);
    // The rate the codec runs at for a microphone rate.
    static int encoderRate(Codec codec, int microphoneRate);
    // The FLV header byte for the codec at that encoder rate.
    static quint8 flvHeader(Codec codec, int encoderRate);

signals:
    void encoded(const rtmp::MediaFrame& frame);
    void failed(const QString& reason);

private:
    bool open(const Settings& settings, int inputRate);
    void close();
    bool resample(const QByteArray& pcm);
    void encodePending();
    void drain();

    Settings settings_;
    int inputRate_ = 0;
    Codec codec_ = Codec::Nellymoser;
    AVCodecContext* context_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwrContext* resampler_ = nullptr;
    QByteArray pending_;
    qint64 nextPts_ = 0;
    quint32 anchorMs_ = 0;
    qint64 chunkEndMs_ = -1;
    bool failedOnce_ = false;
};

}  // namespace media
