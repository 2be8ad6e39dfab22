/*
 * Drives both cores against a running test server and checks which calls their device and member
 * notifications cause. Each test joins the two cores to a room, sets fields on the member records,
 * sends a notification, and then reads the effects from the synthetic media backend, the answer
 * recorders and the server's call log. The log is read through calls, which first flushes both
 * connections with a mark, so that an absent call can be asserted as well as a present one.
 * Value-parameterised tables cover the microphone and camera reports, and PartnerLookupTest checks
 * that separate look-ups agree on one partner.
 */
#ifdef PELIVO_DEVSERVER

#include <gtest/gtest.h>

#include "platform/media/CameraStreamSource.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QUrlQuery>
#include <cmath>
#include <functional>
#include <vector>

#include "RoomCores.h"
#include "aud/constant/Aud_AppConst.h"
#include "platform/rtmp/MediaSource.h"
#include "pub/model/Pub_SystemParamProxy.h"
#include "shared/model/StreamSources.h"
#include "support/DevserverSuite.h"
#include "support/QtPrinters.h"

namespace {

using C = Pub_AppConst;
using A = Aud_AppConst;

// Both cores in the stand-in's room (connected, and their own add-client records in), whose
// server records every call.
class RoomDeviceCallTest : public DevserverSuite {
protected:
    void SetUp() override {
        DevserverSuite::SetUp();
        // join waits for the first recorded answer, so the connect success has to be among these
        // names. The microphone test reads the second one.
        cores_ = std::make_unique<RoomCores>(
            media::SyntheticMediaBackend::Script{},
            QStringList{C::MODEL_SUCCESS_CONNECT_SERVER, C::CONTROLLER_SUCCESS_CHANGE_MIC_ON_OFF,
                        C::CONTROLLER_CHANGE_VIDEO_STATUS_MAIN});
        // A failed assertion inside join returns from join alone, and the rest of SetUp still
        // runs. GoogleTest then skips the test body.
        join(cores_->pubRtmp(), "publisher", "hash=me", 1, *cores_->pubAnswers);
        join(cores_->audRtmp(), "audience", "aud_hash=viewer&pub_hash=perf", 2,
             *cores_->audAnswers);
        // Set after the joins, so these fixed values replace whatever the joins left there and the
        // expected calls can name them.
        cores_->pubMe().roomUserHash = "pub-user";
        cores_->audMe().roomUserHash = "aud-user";
    }
    void TearDown() override {
        // Destroying RoomCores takes both cores out of the global registry, so the next SetUp gets
        // new ones.
        cores_.reset();
    }

    // Connects with the connect info the launch's hashes get and asks to be added: the
    // stand-in's add-client record names the own hash, so the member calls may go out.
    static void join(room::RoomRtmpProxy& rtmp, const QString& role, const QByteArray& hashes,
                     int memberType, const AnswerRecorder& answers) {
        // The reply body has the form of a URL query, so QUrlQuery can split it into named values.
        // For the publisher the path is /sp/publisher/app/chat/php/get_connect_info.php?hash=me.
        const QUrlQuery reply(QString::fromUtf8(server_->fetch(
            "/sp/" + role.toLatin1() + "/app/chat/php/get_connect_info.php?" + hashes)));
        const QString roomHash = reply.queryItemValue("room_hash");
        // The room hash goes out twice, as the last part of the URL and as a connect argument.
        rtmp.connectServer(QStringLiteral("rtmp://127.0.0.1:%1/velora_server_chat/%2")
                               .arg(server_->roomPort())
                               .arg(roomHash),
                           {{"token", reply.queryItemValue("token")},
                            {"member_type", memberType},
                            {"room_hash", roomHash}});
        ASSERT_TRUE(QTest::qWaitFor([&] { return rtmp.connected(); }, 5000));
        // The proxy's flag and the recorded answer are waited for separately, and the add request
        // goes out once both are there.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.answers().empty(); }, 5000));
        rtmp.requestAddClient({});
        ASSERT_TRUE(QTest::qWaitFor([&] { return rtmp.joined(); }, 5000));
    }

    // The records of the calls of that name the server has received. A mark sent on both
    // connections arrives behind every call made before it, so once the server holds both
    // marks a call that is not there was never made.
    QList<QJsonObject> calls(const QString& name) {
        // Marks pile up within a test, so the target is relative. With none recorded the first
        // call waits for 2, and the next one starts at 2 and waits for 4.
        const qsizetype marks = recorded(kMark).size() + 2;
        // Order holds within one connection but not between the two, so each connection needs its
        // own mark.
        cores_->pubRtmp().vo().nc->call(kMark, {});
        cores_->audRtmp().vo().nc->call(kMark, {});
        // A timeout marks the test as failed but doesn't stop it; the records found so far are
        // still returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return recorded(kMark).size() >= marks; }, kWaitMs));
        return recorded(name);
    }
    static QList<QJsonObject> recorded(const QString& name) {
        QList<QJsonObject> found;
        for (const QJsonValue& call : server_->roomCalls()) {
            if (call["call"].toString() == name) found.append(call["record"].toObject());
        }
        return found;
    }
    // Not a request, so the server records it and answers nothing.
    static constexpr const char* kMark = "testMark";
    static constexpr int kWaitMs = 5000;

    std::unique_ptr<RoomCores> cores_;
};

struct MicCase {
    const char* name;
    bool publisher;
    int chatMode;
    // A variant, so that a row can pass text: the string "true" is expected to switch the
    // microphone off, unlike the boolean.
    QVariant isOn;
    // Either the 70 that the test stores as micGain, or 0 when the microphone is switched off.
    int gain;
    // The status the room hears; -1 for none.
    int status;
};

class MicOnOffCallTest : public RoomDeviceCallTest,
                         public ::testing::WithParamInterface<MicCase> {};

// Checks three effects of one notification: the gain of the microphone, the answer inside the
// core, and the call to the room. PublisherPremiumOff, with chat mode 5 and false, expects gain 0
// and a call with status 0. PublisherWaitingOff, with mode 0, expects gain 0 as well but no call.
TEST_P(MicOnOffCallTest, SwitchesEveryMicrophoneAndTellsTheRoomWhereItListens) {
    const MicCase& c = GetParam();
    mvc::Facade* core = c.publisher ? static_cast<mvc::Facade*>(cores_->pub)
                                    : static_cast<mvc::Facade*>(cores_->aud);
    if (c.publisher) {
        cores_->pubMe().chatMode = c.chatMode;
        cores_->pubDevices().vo.micGain = 70;
    } else {
        cores_->audMe().chatMode = c.chatMode;
        cores_->audDevices().vo.micGain = 70;
    }
    core->sendNotification(C::VIEW_CHANGE_MIC_ON_OFF, {{"is_on", c.isOn}});

    // Read with no wait in between, so the gain must be set and the answer sent by the time
    // sendNotification returns.
    EXPECT_EQ(cores_->media.backend().microphone(0)->gain(), c.gain);
    const auto& answers = c.publisher ? *cores_->pubAnswers : *cores_->audAnswers;
    const auto& answer = answers.answers().back();
    EXPECT_EQ(answer.name, C::CONTROLLER_SUCCESS_CHANGE_MIC_ON_OFF);
    // The answer echoes the value as it was passed: in the text row it carries the string "true"
    // although the gain is 0.
    EXPECT_EQ(answer.body.value("is_on"), c.isOn);
    EXPECT_EQ(answer.body.value("mic").value<media::Microphone*>(),
              cores_->media.backend().microphone(0));
    const auto sent = calls("requestStatusMic");
    if (c.status < 0) {
        EXPECT_TRUE(sent.isEmpty());
    } else {
        ASSERT_EQ(sent.size(), 1);
        // The whole map is compared, so an extra field in the call would fail too.
        EXPECT_EQ(sent.front().toVariantMap(), QVariantMap({{"status", c.status}}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MicOnOffCallTest,
                         ::testing::Values(MicCase{"PublisherWaitingOn", true, 0, true, 70, -1},
                                           MicCase{"PublisherWaitingOff", true, 0, false, 0, -1},
                                           MicCase{"PublisherTwoShotOn", true, 4, true, 70, 1},
                                           MicCase{"PublisherPremiumOff", true, 5, false, 0, 0},
                                           MicCase{"AudienceOn", false, 4, true, 70, 1},
                                           MicCase{"AudienceTextTrueIsOff", false, 4, "true", 0, 0},
                                           MicCase{"AudiencePeepOff", false, 6, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomDeviceCallTest, BackgroundDetachesThePublishedCameraAndPutsItBack) {
    media::Camera* camera = cores_->pubDevices().cam();
    // The stream source below is looked up from this camera, so the test stops here if there is
    // none.
    ASSERT_NE(camera, nullptr);
    media::CameraStreamSource* source = media::CameraStreamSource::of(camera);
    // Publishing the camera adds one sink to its source. The sink count therefore shows whether
    // the camera is attached to the stream.
    cores_->pubRtmp().attachCamera(shared::StreamSources::of(camera));
    ASSERT_EQ(source->sinkCount(), 1);

    cores_->pub->sendNotification(C::DEACTIVE);
    // Sent twice on purpose: the second one finds the camera already detached and must not
    // overwrite the memory that it was on, or ACTIVE would have nothing to put back.
    cores_->pub->sendNotification(C::DEACTIVE);
    EXPECT_EQ(source->sinkCount(), 0);
    cores_->pub->sendNotification(C::ACTIVE);
    EXPECT_EQ(source->sinkCount(), 1);
    // A repeated ACTIVE must not attach the camera a second time, which would show as 2 sinks.
    cores_->pub->sendNotification(C::ACTIVE);
    EXPECT_EQ(source->sinkCount(), 1);

    // A camera last taken off the stream stays off.
    cores_->pubRtmp().attachCamera(nullptr);
    // The stream has no camera and the flag says it was last off, so the round trip through
    // DEACTIVE and ACTIVE has to leave the count at 0.
    cores_->pubDevices().vo.camLastStatusOn = false;
    cores_->pub->sendNotification(C::DEACTIVE);
    cores_->pub->sendNotification(C::ACTIVE);
    EXPECT_EQ(source->sinkCount(), 0);
}

struct CameraInfoCase {
    const char* name;
    bool publisher;
    int chatMode;
    // Set on the publisher's record in the viewer rows too, where it is 0.
    int stat;
    bool mainVideo;
    bool sent;
    // Whose record keeps the report: 'o' own, 'p' partner, '-' none.
    char stored;
};

class CameraInfoCallTest : public RoomDeviceCallTest,
                           public ::testing::WithParamInterface<CameraInfoCase> {};

// Sends one camera report and checks where it was kept and whether it went to the room. These are
// independent: TwoShotMain stores it in the partner's record and sends nothing, while PremiumSub
// stores it in the own record and sends it.
TEST_P(CameraInfoCallTest, ReportIsKeptAndSentByTheState) {
    const CameraInfoCase& c = GetParam();
    // Carries the same room user hash as the viewer core's own record but is a separate object in
    // the publisher's list. In the viewer rows it must stay untouched.
    auto& partner = cores_->addAudienceMember("aud-user");
    room::RoomClientVO& me =
        c.publisher ? static_cast<room::RoomClientVO&>(cores_->pubMe()) : cores_->audMe();
    me.chatMode = c.chatMode;
    cores_->pubMe().stat = c.stat;
    mvc::Facade* core = c.publisher ? static_cast<mvc::Facade*>(cores_->pub)
                                    : static_cast<mvc::Facade*>(cores_->aud);
    // The three values arrive as an integer, a text and a double on purpose. They must all be
    // stored as numbers: -90, 640 and 480.
    core->sendNotification(
        c.mainVideo ? C::VIEW_REQUEST_CAMERA_INFO_MAIN : C::VIEW_REQUEST_CAMERA_INFO_SUB,
        {{"rotation", -90}, {"cam_width", "640"}, {"cam_height", 480.0}});

    const room::RoomClientVO* holder = c.stored == 'o' ? &me : c.stored == 'p' ? &partner : nullptr;
    // Both records are checked in every row, so a report kept in the wrong one, or in both, fails.
    for (const room::RoomClientVO* record : {&me, static_cast<room::RoomClientVO*>(&partner)}) {
        if (record == holder) {
            EXPECT_EQ(std::tuple(record->sourceRotation, record->sourceWidth, record->sourceHeight),
                      std::tuple(-90.0, 640.0, 480.0));
        } else {
            // Not-a-number stands for no report yet. It isn't equal even to itself, so it needs
            // isnan and not a comparison.
            EXPECT_TRUE(std::isnan(record->sourceRotation));
        }
    }
    const auto sent = calls("requestCameraInfo");
    if (!c.sent) {
        EXPECT_TRUE(sent.isEmpty());
        return;
    }
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.front().toVariantMap(), QVariantMap({{"room_user_hash", me.roomUserHash},
                                                        {"rotation", -90},
                                                        {"cam_width", 640},
                                                        {"cam_height", 480}}));
}

// Read a row as role, chat mode, stat, main or sub video, sent, stored. WaitingMain is a publisher
// in mode 0 with stat 1 whose main video report is kept in its own record and sent; the same state
// with the sub video neither keeps nor sends it.
INSTANTIATE_TEST_SUITE_P(
    States, CameraInfoCallTest,
    ::testing::Values(CameraInfoCase{"PreparingMain", true, 0, 0, true, false, 'o'},
                      CameraInfoCase{"PreparingSub", true, 0, 0, false, false, '-'},
                      CameraInfoCase{"WaitingMain", true, 0, 1, true, true, 'o'},
                      CameraInfoCase{"WaitingSub", true, 0, 1, false, false, '-'},
                      CameraInfoCase{"TwoShotMain", true, 4, 2, true, false, 'p'},
                      CameraInfoCase{"PremiumSub", true, 5, 2, false, true, 'o'},
                      CameraInfoCase{"ChattingInModeNone", true, 0, 2, true, false, '-'},
                      CameraInfoCase{"ViewerTwoShotSub", false, 4, 0, false, true, 'o'},
                      CameraInfoCase{"ViewerPeepSub", false, 6, 0, false, false, '-'}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing reported yet: the record holds no geometry and none goes out as not-a-number.
TEST_F(RoomDeviceCallTest, SendingBeforeAnyReportLeavesTheGeometryOut) {
    cores_->pub->sendNotification(C::VIEW_SEND_CAMERA_INFO);
    const auto sent = calls("requestCameraInfo");
    ASSERT_EQ(sent.size(), 1);
    // Comparing the whole map shows that the three geometry fields are absent, not sent as null or
    // 0.
    EXPECT_EQ(sent.front().toVariantMap(), QVariantMap({{"room_user_hash", "pub-user"}}));
}

TEST_F(RoomDeviceCallTest, QualityRequestsCarryThePartnerAndTheTier) {
    cores_->addAudienceMember("aud-user");
    // The answer has to carry this number unchanged, together with the hash of the one audience
    // member in the list.
    cores_->pubMe().qualitySetting = 2;
    cores_->pub->sendNotification(C::VIEW_REQUEST_ANSWER_CHANGE_IMAGE_QUALITY);
    cores_->performer().roomUserHash = "pub-user";
    cores_->aud->sendNotification(A::VIEW_REQUEST_CHANGE_IMAGE_QUALITY, {{"is_high", true}});
    // Text doesn't count as true: the boolean above asks for quality 3, while "yes" asks for 1.
    // Both requests leave on the viewer's connection, so they are recorded in this order.
    cores_->aud->sendNotification(A::VIEW_REQUEST_CHANGE_IMAGE_QUALITY, {{"is_high", "yes"}});

    const auto answered = calls("requestAnswerChangeImageQuality");
    ASSERT_EQ(answered.size(), 1);
    EXPECT_EQ(answered.front().toVariantMap(),
              QVariantMap({{"room_user_hash", "aud-user"}, {"quality", 2}}));
    const auto asked = calls("requestChangeImageQuality");
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked.at(0).toVariantMap(),
              QVariantMap({{"room_user_hash", "pub-user"}, {"quality", 3}}));
    EXPECT_EQ(asked.at(1).toVariantMap().value("quality"), 1);
}

// The performer's look-ups of its two-shot partner, over a list with a viewer whose record was
// never deleted listed ahead of the partner and a peeper behind it. Each member's hash and
// name are its room user hash, so every look-up reads as the member it took.
class PartnerLookupTest : public RoomDeviceCallTest {
protected:
    using Lookup = std::function<QString()>;

    void SetUp() override {
        RoomDeviceCallTest::SetUp();
        // The environment belongs to the whole process and outlasts the test, so the value is kept
        // for TearDown to put back.
        previousHosts_ = qgetenv("PELIVO_SERVICE_HOSTS");
        qputenv("PELIVO_SERVICE_HOSTS", "127.0.0.1");
        // Points the core's site address at the test server, whose request log profileAskedFor
        // reads.
        cores_->pub->retrieveProxy<Pub_SystemParamProxy>(Pub_SystemParamProxy::NAME)->vo.topDomain =
            server_->siteRoot();
        cores_->pubMe().chatMode = C::CHAT_MODE_TWO_SHOT;
        // The base class needed its own recorder for join. From here on answers_ takes its place,
        // because the look-ups listen for other names.
        cores_->pub->removeMediator(cores_->pubAnswers->getMediatorName());
        cores_->pub->registerMediator(answers_);
    }
    void TearDown() override {
        // The cores go first, so the host setting stays in place for as long as they exist.
        RoomDeviceCallTest::TearDown();
        qputenv("PELIVO_SERVICE_HOSTS", previousHosts_);
    }

    // A fresh member list, as a new run has: the own record, then a viewer whose record was
    // never deleted, the partner and a peeper; no move has named anyone yet.
    void seatTheRoom() {
        // Fetched before the proxy is replaced. The shared pointer carries the own record into the
        // new list, and with it the chat mode that SetUp gave it.
        const auto me = cores_->pubClients().getMyClient();
        auto clients = std::make_shared<Pub_ClientsProxy>();
        clients->vo.list.push_back(me);
        // Has to come before the loop: addAudienceMember looks the proxy up by name and would
        // otherwise add to the old list.
        cores_->pub->registerProxy(clients);
        // The order matters. After the own record the list reads gone-0, partner-1, peeper-2, so
        // taking the first viewer and taking the named one give different results.
        for (const QString id : {"gone-0", "partner-1", "peeper-2"}) {
            auto& member = cores_->addAudienceMember(id);
            member.hash = id;
            member.nickname = id;
        }
    }

    // The room user hash the last call of that name carried, when trigger made one.
    QString calledFor(const QString& trigger, const QString& call) {
        // The server's log grows over all the cases, so only a call made after the trigger counts.
        // Without the comparison, a look-up that takes nobody would return the hash of an earlier
        // case.
        const auto before = calls(call).size();
        cores_->pub->sendNotification(trigger);
        const auto after = calls(call);
        return after.size() > before ? after.last()["room_user_hash"].toString() : QString();
    }
    QString answeredName(const QString& trigger) {
        const auto before = answers_->answers().size();
        cores_->pub->sendNotification(trigger);
        // A reference to the recorder's list, read directly after the notification, so the answer
        // must come before sendNotification returns.
        const auto& heard = answers_->answers();
        return heard.size() > before ? heard.back().body.value("nickname").toString() : QString();
    }
    QString profileAskedFor() {
        // Asks the server for its request log at each use and keeps the aud_hash of the profile
        // requests, oldest first.
        const auto asked = [] {
            QStringList hashes;
            for (const QJsonValue& request : server_->requests()) {
                if (request["path"] == C::URL_GET_AUDIENCE_INFO) {
                    hashes << request["fields"]["aud_hash"].toString();
                }
            }
            return hashes;
        };
        const auto before = asked().size();
        // The request travels over HTTP and is logged some time after the notification returns,
        // hence the wait. Three cases expect nobody, and each of them takes the full 5 seconds
        // here.
        cores_->pub->sendNotification(C::VIEW_GET_AUDIENCE_PROFILE);
        // A look-up that takes nobody sends nothing, so this waits the bound out.
        (void)QTest::qWaitFor([&] { return asked().size() > before; }, kWaitMs);
        const QStringList after = asked();
        return after.size() > before ? after.last() : QString();
    }
    // The member whose record took the main video's report of a turn of the partner's picture.
    QString turnStoredFor() {
        // The rotation of 90 is the trace that takeStoredTurn looks for in the member records.
        cores_->pub->sendNotification(C::VIEW_REQUEST_CAMERA_INFO_MAIN,
                                      {{"rotation", 90}, {"cam_width", 320}, {"cam_height", 240}});
        return takeStoredTurn();
    }
    // The members whose camera info from the room reached the main video, each member's in turn.
    QString cameraInfoTakenFrom() {
        // Offers the camera info of each viewer in turn and expects the partner's alone to be
        // taken. If two were taken, the result would read like "gone-0,partner-1" and match no
        // expected partner.
        QStringList taken;
        for (const QString id : {"gone-0", "partner-1", "peeper-2"}) {
            const auto before = answers_->answers().size();
            cores_->pub->sendNotification(C::MODEL_GET_CAMERA_INFO,
                                          {{"room_user_hash", id}, {"rotation", 90}});
            // Checks for growth first, since the last answer may be left from an earlier member,
            // and then the name, since other answers are recorded too.
            if (answers_->answers().size() > before &&
                answers_->answers().back().name == C::CONTROLLER_CHANGE_VIDEO_STATUS_MAIN) {
                taken << id;
            }
            // Called for its clearing alone: the rotation stored by this round must not show up in
            // a later look-up.
            takeStoredTurn();
        }
        return taken.join(',');
    }
    // The members whose stream key, each offered in turn, was played.
    QString keysPlayed() {
        QStringList played;
        for (const QString id : {"gone-0", "partner-1", "peeper-2"}) {
            // Emptied before each offer, so a key left by an earlier member or case can't pass for
            // one played now. Offering partner-1 counts if the play key then reads live_partner-1.
            cores_->pubRtmp().vo().playkey.clear();
            cores_->pub->sendNotification(C::VIEW_START_PLAY_AUDIENCE_VIDEO,
                                          {{"room_user_hash", id}, {"key", "live_" + id}});
            if (cores_->pubRtmp().vo().playkey == "live_" + id) played << id;
        }
        return played.join(',');
    }
    QString takeStoredTurn() {
        QString stored;
        // Goes over the whole list, own record included. A report wrongly kept there would come
        // back as "pub-user" and fail the comparison.
        for (const auto& member : cores_->pubClients().vo.list) {
            if (member->sourceRotation == 90) stored = member->roomUserHash;
            // Back to the value for no report, so the next look-up starts with no trace of this
            // one.
            member->sourceRotation = NAN;
        }
        return stored;
    }

    std::shared_ptr<AnswerRecorder> answers_ = std::make_shared<AnswerRecorder>(
        QStringList{C::CONTROLLER_SHOW_CHAT_START, C::CONTROLLER_SUCCESS_GET_AUDIENCE_INFO,
                    C::CONTROLLER_CHANGE_VIDEO_STATUS_MAIN});
    QByteArray previousHosts_;
};

TEST_F(PartnerLookupTest, EveryLookupTakesTheMemberTheMovesLeftAsThePartner) {
    // Gives each look-up the same shape: it triggers one notification or a short series and
    // returns the hash of the member it took, or an empty string for nobody. One expected partner
    // can then be compared with all of them.
    const std::pair<const char*, Lookup> lookups[] = {
        {"playKey", [&] { return calledFor(C::VIEW_REQUEST_PLAY_KEY, "requestPlayKey"); }},
        {"qualityAnswer",
         [&] {
             return calledFor(C::VIEW_REQUEST_ANSWER_CHANGE_IMAGE_QUALITY,
                              "requestAnswerChangeImageQuality");
         }},
        {"chatStartName", [&] { return answeredName(C::VIEW_SHOW_CHAT_START); }},
        {"partnerName", [&] { return answeredName(C::VIEW_GET_AUDIENCE_INFO); }},
        {"profile", [&] { return profileAskedFor(); }},
        {"mainVideoTurn", [&] { return turnStoredFor(); }},
        {"cameraInfo", [&] { return cameraInfoTakenFrom(); }},
        {"playedKey", [&] { return keysPlayed(); }},
    };
    // A move, or the member named leaving the list.
    struct Step {
        QString move;  // empty: the member leaves
        QString member;
    };
    const QString named = C::MODEL_GET_MOVE_TWO_SHOT;
    const QString premium = C::MODEL_GET_MOVE_PREMIUM_TWO_SHOT;
    struct Case {
        const char* name;
        std::vector<Step> steps;
        QString partner;
    };
    // Each case is a history of moves and departures with the partner that must be left at its
    // end. An empty partner means that the look-ups must take nobody, rather than fall back to
    // another listed viewer.
    const Case cases[] = {
        {"named", {{named, "partner-1"}}, "partner-1"},
        {"premiumNamed", {{premium, "peeper-2"}}, "peeper-2"},
        // No move has named anyone: the first listed viewer.
        {"neverNamed", {{named, ""}}, "gone-0"},
        // The upgrade names nobody: the two-shot goes on with its partner, not the viewer
        // listed ahead nor the peeper behind.
        {"premiumNamesNobody", {{named, "partner-1"}, {premium, ""}}, "partner-1"},
        {"premiumTwice", {{named, "partner-1"}, {premium, ""}, {premium, ""}}, "partner-1"},
        {"namedPartnerLeft", {{named, "partner-1"}, {"", "partner-1"}}, ""},
        {"partnerLeftAfterThePremiumMove",
         {{named, "partner-1"}, {premium, ""}, {"", "partner-1"}},
         ""},
        {"peeperLeft", {{named, "partner-1"}, {"", "peeper-2"}}, "partner-1"},
        {"aLaterMoveNamesAnother", {{named, "partner-1"}, {named, "peeper-2"}}, "peeper-2"},
        {"namedUnlisted", {{named, "stranger"}}, ""},
    };
    for (const Case& c : cases) {
        // A new list per case, so that a partner named by one case isn't carried into the next.
        seatTheRoom();
        for (const Step& step : c.steps) {
            if (step.move.isEmpty()) {
                cores_->pub->sendNotification(C::VIEW_DEL_CLIENT,
                                              {{"room_user_hash", step.member}});
            } else {
                // A move that names nobody is sent with an empty map, so the room_user_hash key is
                // missing and not merely empty.
                cores_->pub->sendNotification(step.move,
                                              step.member.isEmpty()
                                                  ? QVariantMap()
                                                  : QVariantMap{{"room_user_hash", step.member}});
            }
        }
        for (const auto& [lookup, addressed] : lookups) {
            // The 8 look-ups run after each of the 10 histories, which makes 80 checks. In
            // premiumNamesNobody the first move names partner-1 and the second names nobody, so
            // each look-up must still give partner-1. The message tells which case and look-up
            // failed.
            EXPECT_EQ(addressed(), c.partner) << c.name << ", " << lookup;
        }
    }
}

// The viewer's camera picks tell the room whether a camera is on; "camera off" is -1.
TEST_F(RoomDeviceCallTest, ViewerCameraChangeReportsTheCameraStatus) {
    auto recorder =
        std::make_shared<AnswerRecorder>(QStringList{C::CONTROLLER_SUCCESS_CHANGE_CAMERA});
    // The recorder from SetUp doesn't listen for camera changes, so it is swapped for one that
    // does.
    cores_->aud->removeMediator(recorder->getMediatorName());
    cores_->aud->registerMediator(recorder);
    cores_->aud->sendNotification(C::VIEW_CHANGE_CAMERA, {{"cam_index", -1}});
    cores_->aud->sendNotification(C::VIEW_CHANGE_CAMERA, {{"cam_index", 1}});
    // Sent without an index: the camera stays at position 1, and the change is still answered and
    // reported.
    cores_->aud->sendNotification(C::VIEW_CHANGE_CAMERA);

    ASSERT_EQ(recorder->answers().size(), 3u);
    const auto& off = recorder->answers().at(0).body;
    EXPECT_EQ(off.value("cam").value<media::Camera*>(), nullptr);
    EXPECT_EQ(off.value("is_first_change"), true);
    EXPECT_EQ(off.value("cam_index"), -1);
    const auto& on = recorder->answers().at(1).body;
    EXPECT_EQ(on.value("cam").value<media::Camera*>(), cores_->media.backend().camera(1));
    // The flag is true for the first change alone, even though that one switched the camera off.
    EXPECT_EQ(on.value("is_first_change"), false);
    EXPECT_EQ(recorder->answers().at(2).body.value("cam_index"), 1) << "the current position";
    QList<int> statuses;
    // One status per change, in the order sent: -1 gives 0, position 1 gives 1, and the change
    // without an index gives 1 again.
    for (const QJsonObject& call : calls("requestStatusCamera")) statuses << call["status"].toInt();
    EXPECT_EQ(statuses, QList<int>({0, 1, 1}));
}

}  // namespace

#endif
