#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>

#include "CallScript.h"
#include "ControlRoutes.h"
#include "HttpRequest.h"
#include "RoomCallClient.h"
#include "RoomTokenTable.h"
#include "SyntheticPerformer.h"
#include "platform/rtmp/Server.h"

class HttpConnection;

// The room half of the stand-in service: the streaming server's application
// "velora_server_chat/<room_hash>" on our RTMP server. It admits connections whose connect
// record carries a token the web half handed out, answers each request call (by default a
// success, with the pushes a session needs next), relays published streams and records
// every call. Tests and the demo script it under /_control/room/.
class RoomService : public QObject {
    Q_OBJECT
public:
    static inline const QString kAppName = QStringLiteral("velora_server_chat");
    static inline const QString kSharedObject = QStringLiteral("scobjpvx");

    explicit RoomService(RoomTokenTable& tokens, QObject* parent = nullptr);

    bool listen(quint16 port);
    quint16 port() const { return server_.port(); }
    QString errorString() const { return errorString_; }

    // Answers a control request under /_control/room/; false for any other path.
    bool handleControl(HttpConnection* connection, const HttpRequest& request);
    // Drops every script and the call list; connections stay.
    void reset();
    // In the demo a viewer with a moving test picture joins each waiting performer and is
    // moved into a two-shot with it, and a synthetic performer plays to each viewer who joins.
    void setDemo(bool demo) { demo_ = demo; }

private:
    struct Member {
        QString roomHash;
        QString roomUserHash;
        QString hash;
        int memberType = 0;
        QPointer<rtmp::ServerConnection> connection;
        std::shared_ptr<RoomCallClient> client;
    };
    struct Outgoing {
        QString name;
        QVariantList args;
        int delayMs = 0;
    };
    struct Script : CallScript {
        bool hasPushes = false;
        QList<Outgoing> pushes;
        bool hasBroadcasts = false;
        QList<Outgoing> broadcasts;
    };

    bool admit(const QVariantMap& record, const QVariantList& args, QString& why);
    void onConnected(rtmp::ServerConnection* connection);
    void tellPublishing(const char* who) const;
    void onCall(rtmp::ServerConnection* connection, const QString& name, const QVariantList& args);
    void answerRequest(const Member& member, const QString& name, const QVariantMap& body);
    QVariantMap defaultAnswerFields(const Member& member, const QString& name,
                                    const QVariantMap& body) const;
    QList<Outgoing> defaultPushes(const Member& member, const QString& name,
                                  const QVariantMap& body) const;
    QList<Outgoing> defaultBroadcasts(const Member& member, const QString& name) const;
    void sendLater(const QPointer<rtmp::ServerConnection>& target, const Outgoing& push);
    void broadcastLater(const Outgoing& broadcast);
    void recordCall(const QJsonObject& entry);
    QList<Member*> targets(const QString& target);

    void addControlRoutes();
    void controlScript(HttpConnection* connection, const QJsonObject& command);
    void controlPush(HttpConnection* connection, const QJsonObject& command);
    void controlBroadcast(HttpConnection* connection, const QJsonObject& command);
    void controlClose(HttpConnection* connection, const QJsonObject& command);
    void controlPartner(HttpConnection* connection, const QJsonObject& command);
    // What the synthetic viewer writes once it is in the two-shot: lines some time apart.
    struct PartnerComments {
        QStringList lines;
        int firstMs = 0;
        int intervalMs = 0;
    };
    static bool parsePartnerComments(const QJsonObject& command, PartnerComments& out);
    static PartnerComments demoPartnerComments();
    bool firstDemoPublish(const Member& member);
    void sendPartnerComments(const QVariantMap& sender, const PartnerComments& comments,
                             int afterMs);
    // The viewer reports its camera on cameraPickMs after the move (earlier when negative,
    // never before its announcement).
    bool startPartner(int delayMs, const PartnerComments& comments, int cameraPickMs);
    SyntheticPerformer::Outlet performerOutlet();
    void controlPerformer(HttpConnection* connection, const QJsonObject& command);
    void playPerformerTo(const Member& viewer, const QString& name, const QVariantMap& body);
    const Member* waitingPerformer() const;
    QJsonArray connectionList() const;

    RoomTokenTable& tokens_;
    rtmp::Server server_;
    bool demo_ = false;
    int partners_ = 0;
    QString errorString_;
    QHash<rtmp::ServerConnection*, Member> members_;
    QHash<QString, Script> scripts_;
    // Performer connections the demo has already brought a viewer.
    QSet<rtmp::ServerConnection*> demoJoined_;
    QJsonArray calls_;
    SyntheticPerformer performer_;
    ControlRoutes control_{QStringLiteral("/_control/room/")};
};
