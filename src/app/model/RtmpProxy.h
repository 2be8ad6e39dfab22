#pragma once

#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <map>
#include <memory>

#include "app/model/CallAgreement.h"
#include "app/model/CallDeadlines.h"
#include "app/model/vo/RtmpVO.h"
#include "mvc/Proxy.h"
#include "platform/rtmp/CallTable.h"

namespace media {
class Camera;
}

class AccountVoProxy;
class DeviceProxy;
class LocalSharedProxy;
class XMLDataProxy;

// The one-to-one mode's only link to its call server: one AMF3 connection, the remote calls,
// the server's answers and announcements turned into notifications, the streams of a video
// chat with the devices on them, and the call state. Everything the server sends is
// untrusted: a call whose argument is missing or of the wrong kind is read as an empty record
// or dropped, never trusted; an answer counts only for a call of its name that waits for it.
class RtmpProxy : public mvc::Proxy {
public:
    static inline const QString NAME = QStringLiteral("RtmpProxy");

    RtmpProxy();
    ~RtmpProxy() override;

    RtmpVO vo;

    bool connected() const;
    // A new connection in place of one that is not connected (its streams released), with the
    // connect record {passkey}; nothing when already connected.
    void connectServer(const QString& address);
    // Streams, then connection, closed and dropped; reports "model_success_disconnect_server".
    void close();
    // The same without a report, each resource released even when another fails.
    void dealloc();

    // The calls; each is dropped with "model_connect_error" while not connected.
    void requestAddClient(const QVariantMap& record);
    void requestRegisterOnline(const QVariantMap& record);
    void requestOnlineUsers(const QVariantMap& record);
    void requestOffline(const QVariantMap& record);
    void requestSendReport(const QVariantMap& record);
    void requestChatCall(const QVariantMap& record);
    void requestStopChatCall(const QVariantMap& record);
    void requestAnswerChatCall(const QVariantMap& record);
    void requestSendMessage(const QVariantMap& record);
    void requestCamOff(const QVariantMap& record);
    void requestCamOn(const QVariantMap& record);
    void requestChangeCameraRotation(const QVariantMap& record);
    void requestEndChat();

    // Streams of the video chat.
    void publish();
    void stopPublish();
    void startPlay();
    void stopPlay();

    // Devices on the published stream.
    void attachCam();
    void detachCam();
    void attachNewCamera(const QVariantMap& choice);
    void setMic();
    void attachMic();
    void detachMic();

    // In the background the published stream carries no camera; back in front it carries the
    // camera it had, so no picture goes to the partner while the user cannot see the chat.
    void setInBackground(bool background);

    // Partner and stream keys forgotten, the chat's waits ended, nothing agreed: no video chat
    // is under way.
    void clearCallState();

    // The server's calls on the connection, by name.
    rtmp::CallClient& client() { return calls_; }

    // The rotation that goes with a camera number when the camera changes.
    static int rotationForCamera(int number);

private:
    using Handler = std::function<void(const QVariantMap&)>;
    using BodyOf = std::function<QVariantMap(const QVariantMap&)>;

    // How an answer is taken: its failure is reported as failed with a body made by failure,
    // after undo; its success runs success. A wait that runs out is the call's failure, or
    // runs unanswered when one is given.
    struct AnswerRule {
        QString failed;
        BodyOf failure;
        Handler success = {};
        std::function<void()> undo = {};
        std::function<void()> unanswered = {};
    };

    void registerCallbacks();
    void registerAnswers();
    void registerAnnouncements();
    // A handler for a name; with required, a call that carries no record is dropped, else it
    // reads as an empty record.
    void on(const QString& name, Handler handler, bool required = true);
    void answer(const QString& name, AnswerRule rule);
    void fail(const QString& name, const QVariantMap& answer);
    void call(const QString& name, const QVariantList& args);
    void onAnswerExpired(const QString& name);
    void onConnectExpired(rtmp::NetConnection* connection);
    void dropConnection();
    void onStatus(rtmp::NetConnection* from, const QVariantMap& info);

    void onRegistered(const QString& name, const QString& succeeded, const QVariantMap& answer);
    void onOnlineUsers(const QVariantMap& answer);
    void onCamOn();
    void onChangeCameraRotation(const QVariantMap& answer);
    void onChatCall(const QVariantMap& announcement);
    void onStopChatCall(const QVariantMap& announcement);
    void onAnswerChatCall(const QVariantMap& announcement);
    void onStartChat(const QVariantMap& announcement);
    bool isExpectedStart(const QVariantMap& announcement) const;
    void onAddClient(const QVariantMap& announcement);

    rtmp::NetStream* streamOn(RtmpVO::Stream& field);
    void putCamera(media::Camera* camera);
    void sendCamOn(int rotation);
    bool isOwnOrBlocked(const QString& clientHash) const;

    std::shared_ptr<DeviceProxy> devices() const;
    std::shared_ptr<AccountVoProxy> account() const;
    std::shared_ptr<LocalSharedProxy> store() const;
    std::shared_ptr<XMLDataProxy> connectInfo() const;

    rtmp::CallTable calls_;
    // How each answer is taken, by answer name.
    std::map<QString, AnswerRule> answers_;
    CallDeadlines deadlines_;
    // The connect has gone out and no status has ended it yet.
    bool connecting_ = false;
    // Who was invited, whose call was accepted: the starts of chat the user agreed to.
    CallAgreement agreement_;
    // The camera the published stream carries in the foreground.
    QPointer<media::Camera> streamCamera_;
    bool inBackground_ = false;
};
