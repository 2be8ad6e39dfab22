/*
 * Plays a scripted performer: a loopback publisher puts it on the air, and viewers' calls, fed in
 * through heard, become records sent by the outlet's push or broadcast. Going on the air is the
 * gate: start launches the publisher, and chats started before onPublishing wait in a bounded list
 * that it then drains through letIn. Point calls need no such wait, since balances are kept per
 * room user hash and begin at a fixed amount. Delays are handed to the outlet with each record, so
 * no timer runs here.
 */
#include "SyntheticPerformer.h"

#include "platform/media/SyntheticPartnerPublisher.h"
#include "platform/rtmp/ServerConnection.h"

namespace {

const QString kToken = QStringLiteral("synthetic-performer-token");
const QString kHash = QStringLiteral("synthetic-performer-hash");
const QString kAppName = QStringLiteral("velora_server_chat");
const QString kRoomUserHashKey = QStringLiteral("room_user_hash");
const QString kCommentColour = QStringLiteral("#CC0066");
constexpr int kTwoShotMode = 4;
// The room lets a viewer in a moment after its start of chat.
constexpr int kPeepDelayMs = 300;
constexpr int kGreetingDelayMs = 1500;
constexpr int kSecondLineDelayMs = 4000;
constexpr int kTwoShotLineDelayMs = 1500;
constexpr qsizetype kMaxViewers = 64;

struct Present {
    const char* name;
    int points;
};
// Both catalogue and priceOf read this table, so the price a viewer is shown and the price
// deducted cannot drift apart.
constexpr Present kPresents[] = {{"present_a", 100}, {"present_b", 300}, {"present_c", 500}};

// Returns 0 for a name not in the table, which thankForPresent takes as no present; an entry
// priced at 0 would be ignored the same way.
int priceOf(const QString& presentName) {
    for (const Present& present : kPresents) {
        if (presentName == QLatin1String(present.name)) return present.points;
    }
    return 0;
}

QVariantList catalogue() {
    QVariantList list;
    for (const Present& present : kPresents) {
        list.append(QVariantMap{{"present_point", present.points},
                                {"present_name", QString::fromLatin1(present.name)}});
    }
    return list;
}

}  // namespace

SyntheticPerformer::SyntheticPerformer(RoomTokenTable& tokens, Outlet outlet, QObject* parent)
    : QObject(parent), tokens_(tokens), outlet_(std::move(outlet)) {}

void SyntheticPerformer::start(quint16 port, const Settings& settings) {
    settings_ = settings;
    if (publisher_) return;
    // Granted before the publisher connects, because the room admits a connection by looking its
    // token up in this table.
    tokens_.grant(kToken, {1, kRoomHash, kRoomUserHash, kHash});
    media::SyntheticPartnerPublisher::Options options;
    options.connectRecord = {{"token", kToken}, {"member_type", 1}, {"device_type", 3}};
    publisher_ = new media::SyntheticPartnerPublisher(options, this);
    connect(publisher_, &media::SyntheticPartnerPublisher::publishing, this,
            &SyntheticPerformer::onPublishing);
    publisher_->start(QStringLiteral("rtmp://127.0.0.1:%1/%2/%3").arg(port).arg(kAppName, kRoomHash),
                      QStringLiteral("live_") + kRoomUserHash);
}

void SyntheticPerformer::heard(const Viewer& viewer, const QString& call,
                               const QVariantMap& body) {
    if (call == QLatin1String("requestAddClient")) {
        announceTo(viewer);
    } else if (call == QLatin1String("requestPointInfo")) {
        sendPointInfo(viewer.connection, viewer.roomUserHash);
    } else if (call == QLatin1String("requestSendPresent")) {
        thankForPresent(viewer.connection, viewer.roomUserHash, body.value("point").toString());
    } else if (call == QLatin1String("requestStartChat")) {
        const Joining joining{viewer, body.value("chat_mode").toString().toInt() == kTwoShotMode};
        // Before the picture is on the air there is nothing to peep at, so up to 64 chats queue;
        // further ones are dropped.
        if (onAir_) {
            letIn(joining);
        } else if (waiting_.size() < kMaxViewers) {
            waiting_.append(joining);
        }
    }
}

// Before the viewer's own record, so that its point request can name the performer.
void SyntheticPerformer::announceTo(const Viewer& viewer) {
    // Names the performer by the hash this viewer asked for, so the record matches what it already
    // knows; kHash serves when it named none.
    outlet_.push(viewer.connection, QStringLiteral("getAddClient"),
                 {{"hash", viewer.performerHash.isEmpty() ? kHash : viewer.performerHash},
                  {kRoomUserHashKey, kRoomUserHash},
                  {"member_type", 1},
                  {"device_type", 3},
                  {"nickname", kNickname}},
                 0);
}

void SyntheticPerformer::sendPointInfo(const QPointer<rtmp::ServerConnection>& viewer,
                                       const QString& roomUserHash) {
    // With the table full, a new viewer is still told the 1000 starting points, but nothing is
    // stored for it.
    if (!points_.contains(roomUserHash) && points_.size() < kMaxViewers) {
        points_.insert(roomUserHash, kStartPoints);
    }
    const int points = points_.value(roomUserHash, kStartPoints);
    outlet_.push(viewer, QStringLiteral("getPointInfo"),
                 {{"point", points}, {"present_charge_point", catalogue()}}, 0);
    outlet_.push(viewer, QStringLiteral("getMemberPoint"), {{"point", points}}, 0);
}

// The room has taken the present; the viewer's points go down by its price.
void SyntheticPerformer::thankForPresent(const QPointer<rtmp::ServerConnection>& viewer,
                                         const QString& roomUserHash,
                                         const QString& presentName) {
    const int price = priceOf(presentName);
    if (price == 0) return;
    // Clamped at zero: 1000 less 300 for present_b leaves 700, while 300 less 500 for present_c
    // leaves 0 and is still thanked for.
    const int left = qMax(0, points_.value(roomUserHash, kStartPoints) - price);
    if (points_.contains(roomUserHash) || points_.size() < kMaxViewers) {
        points_.insert(roomUserHash, left);
    }
    outlet_.push(viewer, QStringLiteral("getMemberPoint"), {{"point", left}}, 0);
    say(QStringLiteral("プレゼントありがとう！%1ptもうれしい！").arg(price), 0);
}

void SyntheticPerformer::letIn(const Joining& joining) {
    const Viewer& viewer = joining.viewer;
    // The connection may have been destroyed while the viewer was queued, which clears the
    // QPointer.
    if (!viewer.connection) return;
    outlet_.broadcast(QStringLiteral("getMovePeep"), {{kRoomUserHashKey, viewer.roomUserHash}},
                      kPeepDelayMs);
    say(QStringLiteral("こんばんは、%1です！").arg(kNickname), kGreetingDelayMs);
    say(QStringLiteral("見に来てくれてありがとう♪"), kSecondLineDelayMs);
    if (!joining.asksTwoShot || settings_.twoShotDelayMs < 0) return;
    // Counted from the peep, so the default gives 300 + 5000 = 5300 ms for the move and 6800 ms
    // for the comment about it.
    const int moveMs = kPeepDelayMs + settings_.twoShotDelayMs;
    outlet_.broadcast(QStringLiteral("getMoveTwoshot"), {{kRoomUserHashKey, viewer.roomUserHash}},
                      moveMs);
    say(QStringLiteral("ツーショットありがとう！カメラ見えてるよ"), moveMs + kTwoShotLineDelayMs);
}

void SyntheticPerformer::say(const QString& comment, int delayMs) {
    outlet_.broadcast(QStringLiteral("getPublicComment"),
                      {{kRoomUserHashKey, kRoomUserHash},
                       {"nickname", kNickname},
                       {"comment", comment},
                       {"font_color", kCommentColour}},
                      delayMs);
}

void SyntheticPerformer::onPublishing() {
    onAir_ = true;
    // The list is emptied and onAir_ set before anyone is let in, so a repeated signal greets
    // nobody twice and a call arriving meanwhile goes straight to letIn.
    const QList<Joining> waiting = std::exchange(waiting_, {});
    for (const Joining& joining : waiting) letIn(joining);
    emit onAir();
}
