#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <memory>

namespace rtmp {
class NetConnection;
class NetStream;
}  // namespace rtmp

namespace media {

class ScriptedPermission;
class SyntheticCamera;
class SyntheticMicrophone;

// A stand-in partner: publishes a moving test pattern and a tone through our own client to
// an RTMP application, for a local service that has no real performer to show.
class SyntheticPartnerPublisher : public QObject {
    Q_OBJECT
public:
    struct Options {
        int width = 320;
        int height = 240;
        double fps = 15;
        int keyFrameInterval = 15;
        QString codec = u"Speex"_qs;
        int rateKhz = 16;
        // Sent as the connect command's extra argument when not empty.
        QVariantMap connectRecord;
    };

    explicit SyntheticPartnerPublisher(QObject* parent = nullptr);
    SyntheticPartnerPublisher(const Options& options, QObject* parent = nullptr);
    ~SyntheticPartnerPublisher() override;

    // appUrl is "rtmp://host:port/app"; publishes live under streamName once connected.
    void start(const QString& appUrl, const QString& streamName);
    void stop();
    bool isPublishing() const { return publishing_; }

    // The one-call entry for a stand-in server: a publisher owned by parent, already started.
    static SyntheticPartnerPublisher* publish(const QString& appUrl, const QString& streamName,
                                              QObject* parent);

signals:
    void publishing();
    void failed(const QString& code);

private:
    void onConnectionStatus(const QVariantMap& info);
    void onStreamStatus(const QVariantMap& info);

    Options options_;
    QString streamName_;
    std::unique_ptr<ScriptedPermission> cameraPermission_;
    std::unique_ptr<ScriptedPermission> microphonePermission_;
    std::unique_ptr<SyntheticCamera> camera_;
    std::unique_ptr<SyntheticMicrophone> microphone_;
    std::unique_ptr<rtmp::NetConnection> connection_;
    std::unique_ptr<rtmp::NetStream> stream_;
    bool publishing_ = false;
};

}  // namespace media
