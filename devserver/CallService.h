#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <memory>

#include "CallScript.h"
#include "ControlRoutes.h"
#include "HttpRequest.h"
#include "RoomCallClient.h"
#include "platform/rtmp/Server.h"

class HttpConnection;

namespace media {
class SyntheticPartnerPublisher;
}

// The one-to-one half of the stand-in service: the call server, the application "call" on an
// RTMP server of its own. It admits connections whose connect record carries the pass key,
// keeps the users (registered, online, in a chat), answers every request of the app's call
// client, passes invitations, answers, chat lines, camera notices and rotations to the other
// side, and relays the streams of a video chat, each published under its user's client hash.
// Synthetic users (the demo's, or a test's) stand for the other side: they accept, refuse or
// ignore an invitation, and the accepting ones publish a moving picture and a tone and talk
// back with text lines. Tests script it under /_control/call/ and read what it received.
class CallService : public QObject {
    Q_OBJECT
public:
    static inline const QString kAppName = QStringLiteral("call");

    explicit CallService(QString passkey, QObject* parent = nullptr);
    ~CallService() override;

    bool listen(quint16 port);
    quint16 port() const { return server_.port(); }
    QString errorString() const { return errorString_; }

    // Answers a control request under /_control/call/; false for any other path.
    bool handleControl(HttpConnection* connection, const HttpRequest& request);
    // Drops every script, the call list and the synthetic users; connections stay.
    void reset();
    // The demo's users: one who accepts and talks back, one who refuses, one who never answers.
    void addDemoUsers();

private:
    enum class Behaviour { Accept, Refuse, Ignore };
    struct User {
        QString clientHash;
        QString handleName;
        QString comment;
        int sex = 1;
        int deviceType = 3;
        bool online = false;
        QString partner;          // the other side of a chat under way
        QString invitedBy;        // the caller of a pending invitation
        QPointer<rtmp::ServerConnection> connection;  // none for a synthetic user
        bool synthetic = false;
        Behaviour behaviour = Behaviour::Accept;
        QPointer<media::SyntheticPartnerPublisher> publisher;
    };
    using Script = CallScript;

    bool admit(const QVariantMap& record, const QVariantList& args, QString& why);
    void onConnected(rtmp::ServerConnection* connection);
    void onClosed(rtmp::ServerConnection* connection);
    void onCall(rtmp::ServerConnection* connection, const QString& name, const QVariantList& args);
    void handle(rtmp::ServerConnection* connection, const QString& name, const QVariantMap& body);
    void answer(rtmp::ServerConnection* connection, const QString& name, QVariantMap fields);

    User* signIn(rtmp::ServerConnection* connection, const QVariantMap& body, bool newUser);
    void goOffline(User& user);
    void invite(User& caller, const QString& answerHash, rtmp::ServerConnection* connection);
    void answerInvitation(User& callee, const QString& callerHash, bool accepted);
    void startChat(User& caller, User& callee);
    void endChat(User& user);
    void deliverMessage(User& from, const QString& msg);
    void toPartner(const User& user, const QString& name, const QVariantList& args);

    void push(const User& user, const QString& name, const QVariantList& args, int delayMs = 0);
    void announceToOthers(const User& about, const QString& name, const QVariantMap& record);
    void startPublishing(User& user);
    void stopPublishing(User& user);
    User* userOf(rtmp::ServerConnection* connection);
    User* user(const QString& clientHash);
    QVariantMap userRecord(const User& user) const;
    QString newClientHash();
    void recordCall(const QJsonObject& entry);

    void addControlRoutes();
    void controlScript(HttpConnection* connection, const QJsonObject& command);
    void controlUser(HttpConnection* connection, const QJsonObject& command);
    void controlPush(HttpConnection* connection, const QJsonObject& command);
    void controlInvite(HttpConnection* connection, const QJsonObject& command);
    void controlClose(HttpConnection* connection, const QJsonObject& command);
    QJsonArray userList() const;

    QString passkey_;
    rtmp::Server server_;
    QString errorString_;
    QHash<QString, User> users_;  // by client hash
    QHash<rtmp::ServerConnection*, QString> signedIn_;
    QHash<rtmp::ServerConnection*, std::shared_ptr<RoomCallClient>> clients_;
    QHash<QString, Script> scripts_;
    QJsonArray calls_;
    int nextUser_ = 0;
    ControlRoutes control_{QStringLiteral("/_control/call/")};
};
