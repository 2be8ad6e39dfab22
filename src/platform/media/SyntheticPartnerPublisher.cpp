/*
 * Publishes a synthetic camera and microphone to an RTMP application, driven by status events.
 * start() opens the connection, its success creates the stream and attaches both devices, and the
 * stream's own status then tells whether publishing began. The devices live as long as the
 * publisher, while the connection and stream are made anew for each start.
 */
#include "platform/media/SyntheticPartnerPublisher.h"

#include "platform/media/CameraStreamSource.h"
#include "platform/media/MicrophoneStreamSource.h"
#include "platform/media/ScriptedPermission.h"
#include "platform/media/SyntheticCamera.h"
#include "platform/media/SyntheticMicrophone.h"
#include "platform/rtmp/NetConnection.h"
#include "platform/rtmp/NetStream.h"

namespace media {

SyntheticPartnerPublisher::SyntheticPartnerPublisher(QObject* parent)
    : SyntheticPartnerPublisher(Options{}, parent) {}

// The devices take their permissions by reference, so the permissions must be declared, and thus
// built, before them and destroyed after them.
SyntheticPartnerPublisher::SyntheticPartnerPublisher(const Options& options, QObject* parent)
    : QObject(parent),
      options_(options),
      cameraPermission_(
          std::make_unique<ScriptedPermission>(DeviceKind::Camera, ScriptedPermission::Script{})),
      microphonePermission_(std::make_unique<ScriptedPermission>(DeviceKind::Microphone,
                                                                 ScriptedPermission::Script{})),
      camera_(std::make_unique<SyntheticCamera>(0, u"Synthetic Partner"_qs, *cameraPermission_)),
      microphone_(std::make_unique<SyntheticMicrophone>(0, u"Synthetic Partner"_qs,
                                                        *microphonePermission_, 440.0, 0.3)) {
    camera_->setMode(options.width, options.height, options.fps);
    camera_->setQuality(0, 70);
    camera_->setKeyFrameInterval(options.keyFrameInterval);
    microphone_->setCodec(options.codec);
    microphone_->setRate(options.rateKhz);
    microphone_->setSilenceLevel(0, 0);
}

SyntheticPartnerPublisher::~SyntheticPartnerPublisher() {
    stop();
}

// Failures after this return can be learnt only through the failed signal, since the pointer comes
// back before publishing is confirmed.
SyntheticPartnerPublisher* SyntheticPartnerPublisher::publish(const QString& appUrl,
                                                              const QString& streamName,
                                                              QObject* parent) {
    auto* publisher = new SyntheticPartnerPublisher(parent);
    publisher->start(appUrl, streamName);
    return publisher;
}

void SyntheticPartnerPublisher::start(const QString& appUrl, const QString& streamName) {
    // Ends an earlier session first, so start() may be called again with another address or name.
    stop();
    streamName_ = streamName;
    connection_ = std::make_unique<rtmp::NetConnection>();
    // Connected before the attempt begins, so that no status is missed.
    connect(connection_.get(), &rtmp::NetConnection::netStatus, this,
            &SyntheticPartnerPublisher::onConnectionStatus);
    QVariantList extraArgs;
    if (!options_.connectRecord.isEmpty()) extraArgs.append(options_.connectRecord);
    connection_->connect(appUrl, extraArgs);
}

// Works in any state, also before start() or when called twice. The devices are detached and the
// stream closed while the connection still exists, because the stream was built on it.
void SyntheticPartnerPublisher::stop() {
    publishing_ = false;
    if (stream_) {
        stream_->attachCamera(nullptr);
        stream_->attachAudio(nullptr);
        stream_->close();
    }
    stream_.reset();
    if (connection_) connection_->close();
    connection_.reset();
}

void SyntheticPartnerPublisher::onConnectionStatus(const QVariantMap& info) {
    const QString code = info.value(u"code"_qs).toString();
    if (code != u"NetConnection.Connect.Success"_qs) {
        // Before there is a stream, a code other than success is reported as a failure; once there
        // is one, such codes are ignored here.
        if (!stream_) emit failed(code);
        return;
    }
    stream_ = std::make_unique<rtmp::NetStream>(connection_.get());
    connect(stream_.get(), &rtmp::NetStream::netStatus, this,
            &SyntheticPartnerPublisher::onStreamStatus);
    // Both sources are attached before publish() is called, so the stream has its picture and
    // sound from the start.
    stream_->attachCamera(CameraStreamSource::of(camera_.get()));
    stream_->attachAudio(MicrophoneStreamSource::of(microphone_.get()));
    stream_->publish(streamName_);
}

void SyntheticPartnerPublisher::onStreamStatus(const QVariantMap& info) {
    const QString code = info.value(u"code"_qs).toString();
    if (code == u"NetStream.Publish.Start"_qs) {
        publishing_ = true;
        emit publishing();
    } else if (info.value(u"level"_qs).toString() == u"error"_qs) {
        emit failed(code);
    }
}

}  // namespace media

#include "moc_SyntheticPartnerPublisher.cpp"
