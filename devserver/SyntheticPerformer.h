#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <functional>

#include "RoomTokenTable.h"

namespace media {
class SyntheticPartnerPublisher;
}
namespace rtmp {
class ServerConnection;
}

// The room's performer when no performer app is there: it connects to the room with a token
// of its own and publishes a moving test picture and a tone under the key the room hands out
// for it. For each viewer who joins it plays the performer's part: it is announced before the
// viewer's own record, lets the viewer peep once its picture is on the air, moves a viewer who
// asked for a two-shot into one a few seconds later, writes comment lines, and answers point
// info and presents.
class SyntheticPerformer : public QObject {
    Q_OBJECT
public:
    static inline const QString kRoomHash = QStringLiteral("demo-room");
    static inline const QString kRoomUserHash = QStringLiteral("demo-room-user-publisher");
    static inline const QString kNickname = QStringLiteral("みさき");
    static constexpr int kStartPoints = 1000;
    static constexpr int kDefaultTwoShotDelayMs = 5000;

    // How the room delivers what the performer says: a call on one viewer's connection, or a
    // message on the room's shared object.
    struct Outlet {
        std::function<void(const QPointer<rtmp::ServerConnection>& viewer, const QString& name,
                           const QVariantMap& record, int delayMs)>
            push;
        std::function<void(const QString& name, const QVariantMap& record, int delayMs)> broadcast;
    };
    // A negative delay leaves the viewers peeping.
    struct Settings {
        int twoShotDelayMs = kDefaultTwoShotDelayMs;
    };

    SyntheticPerformer(RoomTokenTable& tokens, Outlet outlet, QObject* parent = nullptr);

    // Goes on the air on the room server at port (once; later calls change the settings only).
    void start(quint16 port, const Settings& settings);
    bool isStarted() const { return publisher_ != nullptr; }

    // Who calls: a viewer's connection, its room user hash and the performer's hash it named
    // when it asked for its connect info (the performer is known to it by that one).
    struct Viewer {
        QPointer<rtmp::ServerConnection> connection;
        QString roomUserHash;
        QString performerHash;
    };
    // A viewer's call, heard after the room answered it and before the room's own pushes.
    void heard(const Viewer& viewer, const QString& call, const QVariantMap& body);

signals:
    void onAir();

private:
    struct Joining {
        Viewer viewer;
        bool asksTwoShot = false;
    };

    void announceTo(const Viewer& viewer);
    void sendPointInfo(const QPointer<rtmp::ServerConnection>& viewer, const QString& roomUserHash);
    void thankForPresent(const QPointer<rtmp::ServerConnection>& viewer,
                         const QString& roomUserHash, const QString& presentName);
    void letIn(const Joining& joining);
    void say(const QString& comment, int delayMs);
    void onPublishing();

    RoomTokenTable& tokens_;
    Outlet outlet_;
    Settings settings_;
    media::SyntheticPartnerPublisher* publisher_ = nullptr;
    bool onAir_ = false;
    QList<Joining> waiting_;  // started their chat before the picture was on the air
    QHash<QString, int> points_;  // each viewer's points, by room_user_hash
};
