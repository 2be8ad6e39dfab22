/*
 * Builds one MVC core for a single side of a room and gives tests the same handles whichever side
 * it is. The constructor fills the role's member list, registers the list and then the streaming
 * and channel proxies, and adds a mediator that records notifications. Tests act through the
 * shared room base types and read the results from the recorder. The core is found by one fixed
 * key, so the destructor removes it, and two fixtures alive at once would work on the same key.
 */
#pragma once

#include <QStringList>
#include <QVariantMap>
#include <memory>
#include <vector>

#include "aud/constant/Aud_AppConst.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "aud/model/Aud_SoProxy.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "pub/model/Pub_SoProxy.h"

// Every notification of one role, in the order heard.
class HeardNotifications : public mvc::Mediator {
public:
    struct Heard {
        QString name;
        // Kept beside the body so that a notification sent without one can be told from one that
        // carried a map.
        bool hasBody;
        QVariantMap body;
    };

    explicit HeardNotifications(QStringList names)
        : Mediator(QStringLiteral("HeardNotifications")), names_(std::move(names)) {}
    QStringList listNotificationInterests() const override { return names_; }
    void handleNotification(const mvc::Notification& n) override {
        heard.push_back({n.getName(), n.hasBody(), n.getBody()});
    }
    // Keeps arrival order and duplicates, so a test can compare a whole sequence of notifications
    // at once.
    QStringList names() const {
        QStringList out;
        for (const Heard& h : heard) out.append(h.name);
        return out;
    }

    std::vector<Heard> heard;

private:
    QStringList names_;
};

enum class Side { Publisher, Audience };

inline const char* sideName(Side side) {
    return side == Side::Publisher ? "publisher" : "audience";
}

// Needs only a static notificationNames() whose entries hold the notification's string as their
// second part, so it serves both roles. A string absent from that table is not heard by the
// recorder.
template <class AppConst>
QStringList allNames() {
    QStringList names;
    for (const auto& entry : AppConst::notificationNames()) names.append(entry.second);
    return names;
}

class RoomTestCore : public mvc::Facade {
public:
    static inline const QString KEY = QStringLiteral("room-rtmp-test");
    RoomTestCore() : Facade(KEY) {}
};

// A core holding one role's member list, streaming-server client and broadcast channel. The
// own record has hash "my-hash" and room user hash "me"; on the audience's side the performer
// record "performer" follows it, and every list can take more members.
class RoomRtmpFixture {
public:
    explicit RoomRtmpFixture(Side side) : side(side) {
        core = mvc::Facade::getInstance<RoomTestCore>(RoomTestCore::KEY);
        if (side == Side::Publisher) {
            auto clients = std::make_shared<Pub_ClientsProxy>();
            auto me = std::make_shared<Pub_ClientVO>();
            me->isMe = true;
            me->hash = "my-hash";
            me->roomUserHash = "me";
            // The own record goes in first because myRecord() takes the front of the list.
            clients->vo.list.push_back(me);
            core->registerProxy(clients);
            pub = std::make_shared<Pub_RtmpProxy>();
            pubSo = std::make_shared<Pub_SoProxy>();
            core->registerProxy(pub);
            core->registerProxy(pubSo);
            recorder = std::make_shared<HeardNotifications>(allNames<Pub_AppConst>());
        } else {
            auto clients = std::make_shared<Aud_ClientsProxy>();
            auto me = std::make_shared<Aud_ClientVO>();
            me->isMe = true;
            me->hash = "my-hash";
            me->roomUserHash = "me";
            me->memberType = 2;
            auto performer = std::make_shared<Aud_ClientVO>();
            performer->memberType = 1;
            performer->roomUserHash = "performer";
            clients->vo.list.push_back(me);
            clients->vo.list.push_back(performer);
            core->registerProxy(clients);
            aud = std::make_shared<Aud_RtmpProxy>();
            audSo = std::make_shared<Aud_SoProxy>();
            core->registerProxy(aud);
            core->registerProxy(audSo);
            recorder = std::make_shared<HeardNotifications>(allNames<Aud_AppConst>());
        }
        // Registered after the proxies, so nothing sent during their registration ends up in
        // heard.
        core->registerMediator(recorder);
    }
    ~RoomRtmpFixture() { mvc::Facade::removeCore(RoomTestCore::KEY); }

    // The cast gives both branches one common base type. Only the proxy of the chosen side is
    // dereferenced; the other pointer is null.
    room::RoomRtmpProxy& rtmp() {
        return side == Side::Publisher ? static_cast<room::RoomRtmpProxy&>(*pub) : *aud;
    }
    room::RoomSoProxy& so() {
        return side == Side::Publisher ? static_cast<room::RoomSoProxy&>(*pubSo) : *audSo;
    }
    // Needs a list that is not empty, so it cannot be called after forgetMyRecord().
    room::RoomClientVO& myRecord() {
        if (side == Side::Publisher) {
            return *core->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME)->vo.list.front();
        }
        return *core->retrieveProxy<Aud_ClientsProxy>(Aud_ClientsProxy::NAME)->vo.list.front();
    }
    // Empties the whole list, so on the audience's side the performer record goes too.
    void forgetMyRecord() {
        if (side == Side::Publisher) {
            core->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME)->vo.list.clear();
        } else {
            core->retrieveProxy<Aud_ClientsProxy>(Aud_ClientsProxy::NAME)->vo.list.clear();
        }
    }

    Side side;
    RoomTestCore* core = nullptr;
    std::shared_ptr<Pub_RtmpProxy> pub;
    std::shared_ptr<Aud_RtmpProxy> aud;
    std::shared_ptr<Pub_SoProxy> pubSo;
    std::shared_ptr<Aud_SoProxy> audSo;
    std::shared_ptr<HeardNotifications> recorder;
};
