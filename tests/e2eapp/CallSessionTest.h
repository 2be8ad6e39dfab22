#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVariantMap>
#include <algorithm>
#include <memory>

#include "platform/media/StreamPlayer.h"
#include "platform/rtmp/NetConnection.h"
#include "platform/rtmp/NetStream.h"
#include "support/AppCoreFixture.h"
#include "support/DevserverProcess.h"
#include "support/QtPrinters.h"

// Plays one stream of the call server on a connection of its own and decodes it.
class CallStreamViewer {
public:
    CallStreamViewer() : stream_(&connection_), player_(stream_) {
        QObject::connect(&stream_, &rtmp::NetStream::videoReceived, &stream_,
                         [this](quint32 timestamp) {
                             ++videoMessages_;
                             lastVideoAt_ = std::max(lastVideoAt_, timestamp);
                         });
    }
    bool play(quint16 callPort, const QString& name);
    bool waitForFrames(int frames, int timeoutMs);
    media::StreamPlayer& player() { return player_; }
    // Video messages of the stream as they came, decodable or not.
    int videoMessages() const { return videoMessages_; }
    // The latest time stamp of the stream's video, on the publisher's media clock.
    quint32 lastVideoAt() const { return lastVideoAt_; }

private:
    int videoMessages_ = 0;
    quint32 lastVideoAt_ = 0;
    rtmp::NetConnection connection_;
    rtmp::NetStream stream_;
    media::StreamPlayer player_;
};

// The one-to-one core against a stand-in of the suite's own over loopback: the connect info
// over HTTPS (the stand-in's authority trusted through the setting), the call server over
// RTMP, and the stand-in's synthetic users as the other side of every call. The tests play
// the screens by sending the notifications they would send.
class CallSessionTest : public AppCoreFixture {
protected:
    static void SetUpTestSuite() { startServer({}); }
    // The suite's stand-in, with its arguments, and the app's settings pointed at it.
    static void startServer(const QStringList& arguments);
    static void TearDownTestSuite();
    void SetUp() override;

    // The registration screen's sign-in: the local account checked, the form saved, the
    // connect info fetched, the call server connected, the user added (first time) or
    // registered online (later), and the answer saved with the store.
    bool signIn(const QString& handleName = QStringLiteral("さくら"),
                const QString& comment = QStringLiteral("よろしく"), int sex = 2);
    // A synthetic user online on the call server: "accept", "refuse" or "ignore".
    QString addUser(const QString& behaviour, const QString& handleName = QStringLiteral("ゆい"));
    // The user list's invitation of a user, up to the call server's answer.
    bool invite(const QString& clientHash);
    // The video chat screen's start: publish, camera, microphone, partner's stream.
    void startVideoChat();

    // What the call server received, by call name.
    QJsonArray callsNamed(const QString& call);
    bool waitForServerCall(const QString& call, int count = 1);
    QString ownHash() const;

    void send(const QString& name, const QVariantMap& body = {});

    static inline DevserverProcess* server_ = nullptr;
};
