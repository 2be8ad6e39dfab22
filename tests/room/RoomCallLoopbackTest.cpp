#include <gtest/gtest.h>

#ifdef PELIVO_DEVSERVER

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include "AnswerRecorder.h"
#include "aud/AudRole.h"
#include "aud/Aud_ApplicationFacade.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "pub/PubRole.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_NgWordProxy.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "support/DevserverSuite.h"
#include "support/QtPrinters.h"

namespace {

using C = Pub_AppConst;
using A = Aud_AppConst;

// Upper limit for a single wait; a wait ends as soon as its condition holds, so a passing test
// does not take this long.
constexpr int kWaitMs = 10000;
// These serve both as the targets of the server's pushes and as the hashes that the requests are
// expected to carry.
const QString kViewerRoomUser = QStringLiteral("demo-room-user-audience");
const QString kPerformerRoomUser = QStringLiteral("demo-room-user-publisher");

// A room core connected to the stand-in room server over loopback with the stand-in's
// default tokens, its answers recorded; the server records every call it receives.
class RoomCallLoopbackTest : public DevserverSuite {
protected:
    // Names both cores although a test connects only one, so it fits performer and viewer tests
    // alike.
    void TearDown() override {
        mvc::Facade::removeCore(Pub_ApplicationFacade::NAME);
        mvc::Facade::removeCore(Aud_ApplicationFacade::NAME);
    }

    QString address() const {
        return QStringLiteral("rtmp://127.0.0.1:%1/velora_server_chat/demo-room")
            .arg(server_->roomPort());
    }

    // The performer's core, waiting in the room.
    mvc::Facade* connectPublisher(const QStringList& heard) {
        auto* core = Pub_ApplicationFacade::getInstance();
        PubRole::registerRunProxies(*core, {{"hash", "pub-hash"}});
        // The recorder is registered before connecting, so that no answer from the connection
        // onward is missed.
        answers_ = record(*core, heard);
        core->retrieveProxy<Pub_RtmpProxy>(Pub_RtmpProxy::NAME)
            ->connectServer(
                address(),
                {{"token", "demo-token-publisher"}, {"member_type", 1}, {"device_type", 3}});
        // The connection must stand before the add-client record is pushed over it. If either wait
        // fails the result is null, so callers must check it before using the core.
        return connected(*core) && inTheRoom(*core, "pub-hash", kPerformerRoomUser) ? core
                                                                                    : nullptr;
    }

    // The viewer's core, its own add-client record filed as the sequencer files it.
    mvc::Facade* connectViewer(const QStringList& heard) {
        auto* core = Aud_ApplicationFacade::getInstance();
        AudRole::registerRunProxies(
            *core, {{"aud_hash", "aud-hash"}, {"pub_hash", "pub-hash"}, {"chat_mode", "6"}});
        answers_ = record(*core, heard);
        core->retrieveProxy<Aud_RtmpProxy>(Aud_RtmpProxy::NAME)
            ->connectServer(address(), {{"token", "demo-token-audience"},
                                        {"member_type", 2},
                                        {"device_type", 3},
                                        {"chat_mode", 6},
                                        {"room_hash", "demo-room"}});
        if (!connected(*core) || !inTheRoom(*core, "aud-hash", kViewerRoomUser)) return nullptr;
        // Puts the viewer's room user hash in the own record; the present request later sends it
        // as audience_room_user_hash.
        core->sendNotification(A::VIEW_UPDATE_MY_CLIENT, {{"room_user_hash", kViewerRoomUser}});
        return core;
    }

    // The room's add-client record of the own member, as the join ends with it.
    bool inTheRoom(mvc::Facade& core, const QString& ownHash, const QString& roomUserHash) {
        // The core's key tells which of the two proxies it holds; both are used through their
        // common base class, so one helper serves performer and viewer.
        const auto rtmp = core.retrieveProxy<room::RoomRtmpProxy>(
            core.multitonKey().startsWith("Pub") ? Pub_RtmpProxy::NAME : Aud_RtmpProxy::NAME);
        // The push alone does not mean the core has handled it, so the helper also waits for
        // joined(). If the server refuses the push, the wait is skipped and the result is false.
        return server_->roomControl("push", {{"name", "getAddClient"},
                                             {"args", QJsonArray{QJsonObject{{"hash", ownHash}}}},
                                             {"target", roomUserHash}}) &&
               QTest::qWaitFor([&] { return rtmp->joined(); }, kWaitMs);
    }

    bool connected(mvc::Facade& core) {
        // qWaitFor processes events between its checks, which lets the connection make progress
        // while the test waits.
        const bool ok = QTest::qWaitFor(
            [&] {
                return core
                    .retrieveProxy<room::RoomRtmpProxy>(core.multitonKey().startsWith("Pub")
                                                            ? Pub_RtmpProxy::NAME
                                                            : Aud_RtmpProxy::NAME)
                    ->connected();
            },
            kWaitMs);
        return ok;
    }

    std::shared_ptr<AnswerRecorder> record(mvc::Facade& core, QStringList names) {
        auto recorder = std::make_shared<AnswerRecorder>(std::move(names));
        core.registerMediator(recorder);
        return recorder;
    }

    // The records of the calls of that name the server has received, oldest first, once
    // there are at least count of them.
    static QList<QJsonObject> callsOf(const QString& name, qsizetype count) {
        // May return fewer records than asked for when the time runs out, or more when further
        // calls have arrived, so callers compare the size themselves. A count of 0 is met at the
        // first check and gives what has arrived so far, without waiting.
        QList<QJsonObject> found;
        // The caller checks what was found.
        (void)QTest::qWaitFor(
            [&] {
                // Every poll reads the server's whole list again; without clearing, calls seen in
                // an earlier poll would be counted twice.
                found.clear();
                for (const QJsonValue& call : server_->roomCalls()) {
                    if (call["call"].toString() == name) found.append(call["record"].toObject());
                }
                return found.size() >= count;
            },
            kWaitMs);
        return found;
    }

    // Returns the latest answer of that name, or null when none came in time. The pointer refers
    // to an entry held by the recorder, so read it before more answers come in.
    const AnswerRecorder::Answer* waitForAnswer(const QString& name) {
        const AnswerRecorder::Answer* found = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (const auto& answer : answers_->answers()) {
                    if (answer.name == name) found = &answer;
                }
                return found != nullptr;
            },
            kWaitMs);
        return found;
    }

    // A call that follows on the same connection: once the server has it, everything sent
    // before it has arrived too.
    static void fence(mvc::Facade& core) {
        core.retrieveProxy<room::RoomRtmpProxy>(
                core.multitonKey().startsWith("Pub") ? Pub_RtmpProxy::NAME : Aud_RtmpProxy::NAME)
            ->requestCameraInfo({{"fence", true}});
        // Waits for the first requestCameraInfo record, so a test can use the fence only once. A
        // failed assertion leaves just this helper, and the calling test goes on.
        ASSERT_EQ(callsOf("requestCameraInfo", 1).size(), 1);
    }

    std::shared_ptr<AnswerRecorder> answers_;
};

struct OnlineCommentCase {
    const char* name;
    QString typed;
    QVariantList ngWords;
    QString sent;
};

// GoogleTest finds this by its argument type and prints the case's name instead of the raw bytes
// of the struct.
void PrintTo(const OnlineCommentCase& c, std::ostream* os) {
    *os << c.name;
}

class OnlineCommentTest : public RoomCallLoopbackTest,
                          public ::testing::WithParamInterface<OnlineCommentCase> {};

// Builds entries of the shape the masking reads, a map with the key ng_word for each word.
QVariantList ngList(std::initializer_list<const char16_t*> words) {
    QVariantList list;
    for (const char16_t* word : words)
        list.append(QVariantMap{{"ng_word", QString::fromUtf16(word)}});
    return list;
}

TEST_P(OnlineCommentTest, FilteredThenMaskedInTheCommentColour) {
    const OnlineCommentCase& c = GetParam();
    mvc::Facade* core = connectPublisher({C::MODEL_SUCCESS_REQUEST_ONLINE_COMMENT});
    ASSERT_TRUE(core);
    // Sets the words straight into the proxy after the join, so the case does not depend on a list
    // from the server.
    core->retrieveProxy<Pub_NgWordProxy>(Pub_NgWordProxy::NAME)->vo.words = c.ngWords;

    core->sendNotification(C::VIEW_REQUEST_ONLINE_COMMENT, {{"comment", c.typed}});

    const auto calls = callsOf("requestOnlineComment", 1);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0]["comment"].toString(), c.sent);
    EXPECT_EQ(calls[0]["font_color"].toString(), "0xCC0066");
    EXPECT_TRUE(waitForAnswer(C::MODEL_SUCCESS_REQUEST_ONLINE_COMMENT));
}

// In the first case the filter turns 한 and ① into question marks, and the mask then turns ばか into
// three asterisks. In the last case every typed character is masked, so the text sent is three
// times as long as the text typed and is not cut again.
INSTANTIATE_TEST_SUITE_P(
    Comments, OnlineCommentTest,
    ::testing::Values(
        OnlineCommentCase{"ng_word_and_a_character_outside_shift_jis", u"한ばかな話だよ①"_qs,
                          ngList({u"ばか"}), u"?***な話だよ?"_qs},
        OnlineCommentCase{"no_ng_words", u"한ばか"_qs, {}, u"?ばか"_qs},
        // The mask runs on the filtered text, so a word the filter changes never matches.
        OnlineCommentCase{"ng_word_the_filter_changes", u"한국ですよ"_qs, ngList({u"한국"}),
                          u"??ですよ"_qs},
        OnlineCommentCase{"mask_may_outgrow_the_limit",
                          u"ああああああああああああああああああああ"_qs, ngList({u"あ"}),
                          u"************************************************************"_qs}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomCallLoopbackTest, RendezvousWaitAnnouncesItselfAndAPlainWaitDoesNot) {
    mvc::Facade* core = connectPublisher({});
    ASSERT_TRUE(core);
    auto me = core->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME)->getMyClient();

    // The own record is shared with the proxy, so setting the flag here is what the command sees.
    me->meetFlg = C::PUBLISHER_MEET_OFF;
    core->sendNotification(C::VIEW_REQUEST_WAITING_ONLINE_COMMENT);
    // An absent call cannot be waited for. Once the fence has arrived, a comment sent before it
    // would have arrived too, so the empty list below is proof.
    fence(*core);
    EXPECT_TRUE(callsOf("requestOnlineComment", 0).isEmpty());

    me->meetFlg = C::PUBLISHER_MEET_ON;
    core->sendNotification(C::VIEW_REQUEST_WAITING_ONLINE_COMMENT);
    const auto calls = callsOf("requestOnlineComment", 1);
    // Exactly one call also confirms that the plain wait above sent nothing.
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].toVariantMap(),
              (QVariantMap{{"comment", u"待ち合わせ中"_qs}, {"font_color", "0xCC0066"}}));
}

TEST_F(RoomCallLoopbackTest, PointInfoIsAskedAgainOnceThePerformerIsKnown) {
    mvc::Facade* core =
        connectViewer({A::MODEL_FAILED_REQUEST_POINT_INFO, A::MODEL_SUCCESS_REQUEST_POINT_INFO,
                       A::MODEL_GET_ADD_CLIENT});
    ASSERT_TRUE(core);
    // A server that refuses a request naming no performer.
    ASSERT_TRUE(server_->roomControl("script", {{"call", "requestPointInfo"}, {"mode", "failed"}}));
    // The performer's record has no room user hash yet, so the request goes out with an empty one.
    core->sendNotification(A::VIEW_REQUEST_POINT_INFO);
    // The failure must be in before the script changes to success; otherwise the first request
    // might be answered by the new script.
    ASSERT_TRUE(waitForAnswer(A::MODEL_FAILED_REQUEST_POINT_INFO));
    ASSERT_EQ(callsOf("requestPointInfo", 1).size(), 1);
    EXPECT_TRUE(callsOf("requestPointInfo", 1)[0]["room_user_hash"].toString().isEmpty());

    ASSERT_TRUE(
        server_->roomControl("script", {{"call", "requestPointInfo"}, {"mode", "success"}}));
    const QJsonObject performer{{"hash", "pub-hash"},
                                {"room_user_hash", kPerformerRoomUser},
                                {"member_type", 1},
                                {"nickname", u"みさき"_qs}};
    const QJsonObject push{
        {"name", "getAddClient"}, {"args", QJsonArray{performer}}, {"target", kViewerRoomUser}};
    ASSERT_TRUE(server_->roomControl("push", push));
    // The test sends no second request itself: the performer's pushed record sets it off, because
    // the first one had failed.
    ASSERT_TRUE(waitForAnswer(A::MODEL_SUCCESS_REQUEST_POINT_INFO));
    const auto calls = callsOf("requestPointInfo", 2);
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[1].toVariantMap(), (QVariantMap{{"room_user_hash", kPerformerRoomUser}}));

    // Once it has succeeded, a re-join's record asks nothing more.
    ASSERT_TRUE(server_->roomControl("push", push));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            int heard = 0;
            for (const auto& a : answers_->answers()) heard += a.name == A::MODEL_GET_ADD_CLIENT;
            return heard == 2;
        },
        kWaitMs));
    // A third request set off by the repeated push would have left before the fence, so finding
    // two records now shows that none was sent.
    fence(*core);
    EXPECT_EQ(callsOf("requestPointInfo", 2).size(), 2);
}

// An empty script leaves the server's answer as it is, and an invalid reason means that the answer
// must carry no reason key.
struct PresentCase {
    const char* name;
    QJsonObject script;
    QString answer;
    QVariant reason;
};

void PrintTo(const PresentCase& c, std::ostream* os) {
    *os << c.name;
}

class SendPresentTest : public RoomCallLoopbackTest,
                        public ::testing::WithParamInterface<PresentCase> {};

TEST_P(SendPresentTest, PresentNameAndBothHashesReachTheServer) {
    const PresentCase& c = GetParam();
    mvc::Facade* core = connectViewer(
        {A::MODEL_SUCCESS_REQUEST_SEND_PRESENT, A::MODEL_FAILED_REQUEST_SEND_PRESENT});
    ASSERT_TRUE(core);
    // The performer's listed record needs its room user hash before the click, since the present
    // request names both sides by it.
    core->sendNotification(A::VIEW_UPDATE_CLIENT,
                           {{"hash", "pub-hash"}, {"room_user_hash", kPerformerRoomUser}});
    // The script has to be in place before the click, as it decides how the server answers that
    // call.
    if (!c.script.isEmpty()) {
        ASSERT_TRUE(server_->roomControl("script", c.script));
    }

    core->sendNotification(A::VIEW_CLICK_PRESENT_POINT, {{"point", u"ハート"_qs}});

    const auto calls = callsOf("requestSendPresent", 1);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].toVariantMap(),
              (QVariantMap{{"point", u"ハート"_qs},
                           {"audience_room_user_hash", kViewerRoomUser},
                           {"publisher_room_user_hash", kPerformerRoomUser}}));
    const auto* answer = waitForAnswer(c.answer);
    ASSERT_TRUE(answer);
    // A missing reason also converts to 0, so this comparison alone cannot tell it from a reason
    // of zero; the next check settles whether the key is there.
    EXPECT_EQ(answer->body.value("reason").toInt(), c.reason.toInt());
    EXPECT_EQ(answer->body.contains("reason"), c.reason.isValid());
}

// In the second case the server adds the scripted fields to its refusal, and the reason must come
// through to the failure answer.
INSTANTIATE_TEST_SUITE_P(
    Answers, SendPresentTest,
    ::testing::Values(PresentCase{"sent", {}, A::MODEL_SUCCESS_REQUEST_SEND_PRESENT, {}},
                      PresentCase{"too_few_points",
                                  {{"call", "requestSendPresent"},
                                   {"mode", "failed"},
                                   {"fields", QJsonObject{{"reason", A::REASON_SHORTAGE_POINT}}}},
                                  A::MODEL_FAILED_REQUEST_SEND_PRESENT,
                                  A::REASON_SHORTAGE_POINT}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#endif
