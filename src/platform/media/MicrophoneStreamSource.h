#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QThread>

#include "platform/media/AudioEncoder.h"
#include "platform/media/SilenceGate.h"
#include "platform/rtmp/MediaSource.h"

namespace media {

class Microphone;

// A microphone as streams see it: one capture, one encode for every attached stream, with
// silence suppression by the microphone's silence level and time-out. Encoding runs on a
// codec thread; packets come back to the event thread.
class MicrophoneStreamSource : public QObject, public rtmp::MediaSource {
    Q_OBJECT
public:
    explicit MicrophoneStreamSource(Microphone& microphone);
    ~MicrophoneStreamSource() override;

    static MicrophoneStreamSource* of(Microphone* microphone);

    void addSink(rtmp::MediaSink* sink) override;
    void removeSink(rtmp::MediaSink* sink) override;
    int sinkCount() const { return int(sinks_.size()); }
    bool isSuppressingSilence() const { return gate_.isSuppressing(); }
    AudioEncoder::Settings settings() const;

signals:
    void encoderFailed(const QString& reason);

private:
    void onSamples(const QByteArray& pcm);
    void onEncoded(const rtmp::MediaFrame& frame);

    QPointer<Microphone> microphone_;
    QThread thread_;
    AudioEncoder* encoder_;
    QList<rtmp::MediaSink*> sinks_;
    SilenceGate gate_;
    int inFlight_ = 0;
};

}  // namespace media
