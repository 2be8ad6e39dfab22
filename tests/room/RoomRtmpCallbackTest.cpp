/*
 * Calls the client callbacks of a room's RTMP proxy directly, with no server involved, and checks
 * which notifications its recorder hears. Answers to the client's own requests run through one
 * table, pushes from the server through another, and single tests cover the rules that do not fit
 * a row. Each step goes the same way: build a RoomRtmpFixture for one role, invoke a callback by
 * name with a list of arguments, then read recorder->heard. Invocations take effect before invoke
 * returns, so no test waits or runs an event loop. The recorder keeps everything heard since its
 * room was built, so cases that must not mix get a room of their own.
 */
#include <gtest/gtest.h>

#include "RoomRtmpFixture.h"
#include "platform/rtmp/TypedObject.h"

namespace {

// What an answer that does not count as failed raises: a notification carrying the whole answer, a
// notification without a body, or nothing at all.
enum class Success { WithAnswer, WithoutBody, Silent };

// One answer callback as one role receives it. In Silent rows succeeded is an empty string and is
// not read, because the test then expects no notification.
struct AnswerCase {
    Side side;
    const char* callback;
    const char* failed;
    const char* succeeded;
    Success success;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AnswerCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << sideName(c.side) << " " << c.callback;
}

class RoomRtmpAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

// The answer names the own member, so that the publish-key success passes its own test.
QVariantMap answerWith(const QVariant& result) {
    // The two extra fields are there to show that the record is passed on whole: a body rebuilt
    // from result alone would not compare equal.
    QVariantMap answer{{"room_user_hash", "me"}, {"reason", 3}, {"extra", "kept"}};
    // An invalid QVariant leaves the key out altogether. A QVariant holding nullptr is valid, so
    // it is inserted, and "missing" and "null" stay two different cases.
    if (result.isValid()) answer.insert("result", result);
    return answer;
}

// Runs one table row against eight results. The number 0, the text "0" and 0.0 mean failure; a
// missing or null result, 1, "1" and "ok" do not. A plain toInt() comparison would not do: "ok"
// and a missing value both convert to 0 and would be taken for failures.
TEST_P(RoomRtmpAnswerTest, OnlyAResultOfZeroFailsAndEachOutcomeCarriesItsBody) {
    const AnswerCase& c = GetParam();
    struct Variant {
        QVariant result;
        bool failed;
    };
    for (const Variant& v :
         {Variant{0, true}, Variant{"0", true}, Variant{0.0, true}, Variant{QVariant(), false},
          Variant{QVariant::fromValue(nullptr), false}, Variant{1, false}, Variant{"1", false},
          Variant{"ok", false}}) {
        // The type name goes into the trace because 0, "0" and 0.0 all print as 0, so the value
        // alone would not tell which of them failed.
        SCOPED_TRACE(v.result.isValid() ? v.result.metaType().name() + std::string(" ") +
                                              v.result.toString().toStdString()
                                        : std::string("missing"));
        // A new room for each result, so that heard holds only what this one answer raised and the
        // size checks below can be exact.
        RoomRtmpFixture room(c.side);
        const QVariantMap answer = answerWith(v.result);
        room.rtmp().client().invoke(c.callback, {answer});
        const auto& heard = room.recorder->heard;
        if (v.failed) {
            // Fatal on purpose: the lines after it index heard[0], which must not be read from an
            // empty list.
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_EQ(heard[0].name, c.failed);
            EXPECT_EQ(heard[0].body, answer);
        } else if (c.success == Success::Silent) {
            // A successful keep-alive answer has to stay unheard; only its failure raises
            // something.
            EXPECT_TRUE(heard.empty());
        } else {
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_EQ(heard[0].name, c.succeeded);
            // Checked in both directions: a WithoutBody row fails if the answer is sent along, and
            // a WithAnswer row fails if it is left out.
            EXPECT_EQ(heard[0].hasBody, c.success == Success::WithAnswer);
            if (c.success == Success::WithAnswer) {
                EXPECT_EQ(heard[0].body, answer);
            }
        }
    }
}

// Short names that keep the rows of both tables readable.
constexpr Side P = Side::Publisher;
constexpr Side A = Side::Audience;

// The row decides which role receives the callback. responseOnlineClient and responsePublishKey
// are run for both roles, the others for one. The two Silent rows are the keep-alive answers,
// publisher update and audience update. A new answer callback needs a row with its failure name
// even when its success raises nothing.
INSTANTIATE_TEST_SUITE_P(
    EveryAnswer, RoomRtmpAnswerTest,
    ::testing::Values(AnswerCase{P, "responseOnlineClient", "model_failed_request_online_client",
                                 "model_success_request_online_client", Success::WithoutBody},
                      AnswerCase{A, "responseOnlineClient", "model_failed_request_online_client",
                                 "model_success_request_online_client", Success::WithoutBody},
                      AnswerCase{P, "responseFunctionalActivity",
                                 "model_failed_request_functional_activity",
                                 "model_success_request_functional_activity", Success::WithoutBody},
                      AnswerCase{A, "responseNGWord", "model_failed_request_ng_word",
                                 "model_success_request_ng_word", Success::WithoutBody},
                      AnswerCase{P, "responseAddClient", "model_failed_request_add_client",
                                 "model_success_request_add_client", Success::WithoutBody},
                      AnswerCase{P, "responseStartWait", "model_failed_request_start_wait",
                                 "model_success_request_start_wait", Success::WithoutBody},
                      AnswerCase{A, "responseStartChat", "model_failed_request_start_chat",
                                 "model_success_request_start_chat", Success::WithoutBody},
                      AnswerCase{P, "responsePublisherUpdate",
                                 "model_failed_request_publisher_update", "", Success::Silent},
                      AnswerCase{A, "responseAudienceUpdate",
                                 "model_failed_request_audience_update", "", Success::Silent},
                      AnswerCase{P, "responsePublishKey", "model_failed_request_publish_key",
                                 "model_success_request_publish_key", Success::WithAnswer},
                      AnswerCase{A, "responsePublishKey", "model_failed_request_publish_key",
                                 "model_success_request_publish_key", Success::WithAnswer},
                      AnswerCase{A, "responsePlayKey", "model_failed_request_play_key",
                                 "model_success_request_play_key", Success::WithAnswer},
                      AnswerCase{P, "responseEndChat", "model_failed_request_end_chat",
                                 "model_success_request_end_chat", Success::WithoutBody},
                      AnswerCase{A, "responseDelClient", "model_failed_request_del_client",
                                 "model_success_request_del_client", Success::WithoutBody},
                      AnswerCase{P, "responseOfflineClient", "model_failed_request_offline_client",
                                 "model_success_request_offline_client", Success::WithoutBody},
                      AnswerCase{A, "responseCameraInfo", "model_failed_request_camera_info",
                                 "model_success_request_camera_info", Success::WithAnswer},
                      AnswerCase{P, "responseStatusMic", "model_failed_request_status_mic",
                                 "model_success_request_status_mic", Success::WithAnswer},
                      AnswerCase{A, "responseStatusCamera", "model_failed_request_status_camera",
                                 "model_success_request_status_camera", Success::WithAnswer},
                      AnswerCase{P, "responseOnlineComment", "model_failed_request_online_comment",
                                 "model_success_request_online_comment", Success::WithAnswer},
                      AnswerCase{A, "responseChangeImageQuality",
                                 "model_failed_request_change_image_quality",
                                 "model_success_request_change_image_quality", Success::WithAnswer},
                      AnswerCase{A, "responsePointInfo", "model_failed_request_point_info",
                                 "model_success_request_point_info", Success::WithoutBody},
                      AnswerCase{A, "responseSendPresent", "model_failed_request_send_present",
                                 "model_success_request_send_present", Success::WithoutBody}));

// A publish-key success has to name the own member, and the own record has to exist to compare
// with. The first call breaks the first condition, the second call the other. Nothing may be
// raised by either, so one check at the end covers both.
TEST(RoomRtmpAnswers, PublishKeySuccessAboutAnotherMemberOrWithoutOwnRecordRaisesNothing) {
    for (Side side : {Side::Publisher, Side::Audience}) {
        RoomRtmpFixture room(side);
        room.rtmp().client().invoke("responsePublishKey",
                                    {QVariantMap{{"result", 1}, {"room_user_hash", "other"}}});
        // Only after the first call, so that the first is turned away for its foreign hash and not
        // for want of an own record.
        room.forgetMyRecord();
        room.rtmp().client().invoke("responsePublishKey",
                                    {QVariantMap{{"result", 1}, {"room_user_hash", "me"}}});
        EXPECT_TRUE(room.recorder->heard.empty()) << sideName(side);
    }
}

// This answer has no failure notification of its own. A result of "0" is reported as a failed
// connection, while the second answer, which has no result field, counts as a success and is
// passed on whole.
TEST(RoomRtmpAnswers, PublisherRefusedQualityAnswerIsAConnectionFailureWithTheServersReason) {
    RoomRtmpFixture room(Side::Publisher);
    room.rtmp().client().invoke("responseAnswerChangeImageQuality",
                                {QVariantMap{{"result", "0"}, {"reason", 12}}});
    room.rtmp().client().invoke("responseAnswerChangeImageQuality", {QVariantMap{{"quality", 3}}});
    ASSERT_EQ(room.recorder->heard.size(), 2u);
    EXPECT_EQ(room.recorder->heard[0].name, "model_failed_connect_server");
    // The failure body is a new record: the reason 12 is taken from the answer, code is added
    // empty, and the result field does not appear.
    EXPECT_EQ(room.recorder->heard[0].body, (QVariantMap{{"reason", 12}, {"code", ""}}));
    EXPECT_EQ(room.recorder->heard[1].name, "model_success_request_answer_change_image_quality");
    EXPECT_EQ(room.recorder->heard[1].body, (QVariantMap{{"quality", 3}}));
}

// One push as one role receives it, with the notification it should raise.
struct PushCase {
    Side side;
    const char* callback;
    QVariantMap push;
    const char* raises;  // empty: nothing
    // False only switches the body check off; it does not demand that the body differs. In the
    // table it is false exactly where raises is empty.
    bool bodyIsPush;
};

// The expected name is printed too, because several rows share role and callback and differ only
// in the push.
void PrintTo(const PushCase& c, std::ostream* os) {
    *os << sideName(c.side) << " " << c.callback << " " << c.raises;
}

class RoomRtmpPushTest : public ::testing::TestWithParam<PushCase> {};

// Pushes have no result to judge. What decides is the role and, for some callbacks, whom the
// record is about. A row either raises exactly one notification or none.
TEST_P(RoomRtmpPushTest, PushRaisesWhatItsFilterLetsThrough) {
    const PushCase& c = GetParam();
    RoomRtmpFixture room(c.side);
    // The push is always passed as one argument, so a row with an empty map still delivers a
    // record, which is not the same as a call without arguments.
    room.rtmp().client().invoke(c.callback, {c.push});
    const auto& heard = room.recorder->heard;
    // Leaves before the index access below, since nothing may have been heard in these rows. The
    // names are printed to show what slipped through.
    if (QString(c.raises).isEmpty()) {
        EXPECT_TRUE(heard.empty()) << room.recorder->names().join(",").toStdString();
        return;
    }
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].name, c.raises);
    if (c.bodyIsPush) {
        EXPECT_EQ(heard[0].body, c.push);
    }
}

// For add-client the own hash is tested first: the publisher's first row has member_type 2, its
// partner type, and still raises the own-client notification. Otherwise the type must equal 2 for
// a publisher and 1 for an audience. "2" and 1.0 match as numbers, "2.5" does not, and neither
// does an absent type. A list as hash or a map as type matches nothing. Names that belong to the
// other role raise nothing even with a result of 0.
INSTANTIATE_TEST_SUITE_P(
    Filters, RoomRtmpPushTest,
    ::testing::Values(
        // add-client: own by hash, else the partner type compared as a number
        PushCase{P,
                 "getAddClient",
                 {{"hash", "my-hash"}, {"member_type", 2}},
                 "model_get_add_my_client",
                 true},
        PushCase{
            P, "getAddClient", {{"hash", "x"}, {"member_type", "2"}}, "model_get_add_client", true},
        PushCase{P, "getAddClient", {{"hash", "x"}, {"member_type", 1}}, "", false},
        PushCase{P, "getAddClient", {{"hash", "x"}, {"member_type", "2.5"}}, "", false},
        PushCase{P, "getAddClient", {{"hash", "x"}}, "", false},
        PushCase{A,
                 "getAddClient",
                 {{"hash", "my-hash"}, {"member_type", 1}},
                 "model_get_add_my_client",
                 true},
        PushCase{
            A, "getAddClient", {{"hash", "x"}, {"member_type", 1.0}}, "model_get_add_client", true},
        PushCase{A, "getAddClient", {{"hash", "x"}, {"member_type", 2}}, "", false},
        PushCase{A,
                 "getAddClient",
                 {{"hash", QVariantList{1}}, {"member_type", QVariantMap{}}},
                 "",
                 false},
        // play keys: own dropped; publisher raises every other; audience performer or voice
        PushCase{P, "getPlayKey", {{"room_user_hash", "me"}, {"key", "k"}}, "", false},
        PushCase{P,
                 "getPlayKey",
                 {{"room_user_hash", "anyone"}, {"key", "k"}},
                 "model_get_play_key",
                 true},
        PushCase{A,
                 "getPlayKey",
                 {{"room_user_hash", "performer"}, {"key", "k"}},
                 "model_get_play_key",
                 true},
        PushCase{A, "getPlayKey", {{"room_user_hash", "viewer"}, {"key", "k"}}, "", false},
        PushCase{A, "getPlayKey", {{"room_user_hash", "me"}, {"key", "k"}}, "", false},
        // unfiltered pushes
        PushCase{P, "getNGWord", {{"ng_comments", QVariantList{}}}, "model_get_ng_word", true},
        PushCase{A, "getPublishKey", {{"key", "k"}}, "model_get_publish_key", true},
        PushCase{P, "getPerformerPoint", {{"point", 5}}, "model_get_performer_point", true},
        PushCase{P, "getOnlineComment", {{"comment", "c"}}, "model_get_online_comment", true},
        PushCase{
            P, "getAdminAlertComment", {{"comment", "c"}}, "model_get_admin_alert_comment", true},
        PushCase{P, "getPresent", {}, "model_get_present", true},
        PushCase{A, "getMemberPoint", {{"point", 5}}, "model_get_member_point", true},
        PushCase{P, "getTimerEventNotify", {}, "model_get_timer_event_notify", true},
        PushCase{A,
                 "getRequestChangeImageQuality",
                 {{"quality", 3}},
                 "model_get_change_my_image_quality",
                 true},
        PushCase{
            A, "getChangeImageQuality", {{"quality", 1}}, "model_get_change_image_quality", true},
        PushCase{A, "getPointInfo", {{"premium_charge_point", 10}}, "model_get_point_info", true},
        PushCase{A, "getStartChat", {}, "model_get_start_chat", true},
        PushCase{P, "getSystemComment", {{"comment", "c"}}, "model_get_system_comment", true},
        // one role's active names are offered and ignored by the other
        PushCase{A, "getStartWait", {}, "", false},
        PushCase{A, "responseStartWait", {{"result", 0}}, "", false},
        PushCase{P, "getPointInfo", {}, "", false},
        PushCase{P, "responseSendPresent", {{"result", 0}}, "", false},
        PushCase{P, "responseTwoshot", {{"result", 0}}, "", false}));

// The switches are not the body themselves but sit under the key data: {present: 1} becomes {data:
// {present: 1}}. A listener has to look one level down.
TEST(RoomRtmpPushes, FunctionSwitchesComeWrappedInANewRecord) {
    RoomRtmpFixture pub(Side::Publisher);
    pub.rtmp().client().invoke("getFunctionalActivity", {QVariantMap{{"present", 1}}});
    ASSERT_EQ(pub.recorder->heard.size(), 1u);
    EXPECT_EQ(pub.recorder->heard[0].body, (QVariantMap{{"data", QVariantMap{{"present", 1}}}}));
}

// The body is built anew from room_user_hash, so the field x of the push is not passed on.
TEST(RoomRtmpPushes, AudienceVoiceRequestCarriesOnlyTheMember) {
    RoomRtmpFixture aud(Side::Audience);
    aud.rtmp().client().invoke("getMultiVoiceInfo",
                               {QVariantMap{{"room_user_hash", "v"}, {"x", 1}}});
    ASSERT_EQ(aud.recorder->heard.size(), 1u);
    EXPECT_EQ(aud.recorder->heard[0].name, "model_request_voice_play_key");
    EXPECT_EQ(aud.recorder->heard[0].body, (QVariantMap{{"room_user_hash", "v"}}));
}

// Both pushes go to the same room, and only one notification comes of them. isStarted is on
// afterwards; it lives in the proxy's record and therefore lasts as long as the run, not just one
// push.
TEST(RoomRtmpPushes, OnlyTheFirstStartWaitOfTheRunPasses) {
    RoomRtmpFixture room(Side::Publisher);
    room.rtmp().client().invoke("getStartWait", {QVariantMap{{"n", 1}}});
    room.rtmp().client().invoke("getStartWait", {QVariantMap{{"n", 2}}});
    EXPECT_EQ(room.recorder->names(), QStringList{"model_get_start_wait"});
    EXPECT_TRUE(room.pub->vo().isStarted);
}

// The push has no hash and the own one is null, so the two compare as equal. The member type 2
// would make it a partner, which shows again that the own-hash test comes before the type test.
TEST(RoomRtmpPushes, AbsentHashCountsAsOwnWhileTheOwnFieldIsUnset) {
    RoomRtmpFixture room(Side::Publisher);
    room.myRecord().hash = QString();
    room.rtmp().client().invoke("getAddClient", {QVariantMap{{"member_type", 2}}});
    EXPECT_EQ(room.recorder->names(), QStringList{"model_get_add_my_client"});
}

// Whatever the close carries (nothing, null, a record, something else), it is the close.
TEST(RoomRtmpPushes, TheServersCloseCallIsHeardByBothRolesWhateverItCarries) {
    // The first entry is an empty argument list, the others hold one argument each.
    const QVariantList carried[] = {{}, {QVariant::fromValue(nullptr)}, {QVariantMap{}},
                                    {QVariant("text")}};
    for (Side side : {Side::Publisher, Side::Audience}) {
        for (const QVariantList& args : carried) {
            // Built inside the inner loop, so that exactly one close can be expected each time.
            RoomRtmpFixture room(side);
            room.rtmp().client().invoke("close", args);
            ASSERT_EQ(room.recorder->heard.size(), 1u) << sideName(side) << " " << args.size();
            EXPECT_EQ(room.recorder->heard[0].name, "model_close_called");
            // A carried record is not handed on, so listeners cannot learn a reason from this
            // notification.
            EXPECT_FALSE(room.recorder->heard[0].hasBody);
        }
    }
}

// What the server sends is trusted in nothing: no record, another type, or an empty call.
TEST(RoomRtmpPushes, CallsWithoutARecordAreDroppedAndTypedObjectsAreRecords) {
    // Each callback gets no argument, a text, a null followed by a record, and a list. One room
    // takes them all, because each of these calls must leave the recorder empty.
    for (Side side : {Side::Publisher, Side::Audience}) {
        RoomRtmpFixture room(side);
        for (const char* name : {"responseOnlineClient", "getAddClient", "getPlayKey",
                                 "getMultiVoiceInfo", "responseAnswerChangeImageQuality"}) {
            room.rtmp().client().invoke(name, {});
            room.rtmp().client().invoke(name, {QVariant("text")});
            // Only the first argument counts: a record in second place does not make up for a null
            // in front of it.
            room.rtmp().client().invoke(name, {QVariant::fromValue(nullptr), QVariantMap{}});
            room.rtmp().client().invoke(name, {QVariantList{1, 2}});
        }
        EXPECT_TRUE(room.recorder->heard.empty()) << sideName(side);
        // A typed object is read through its fields like a plain map, so its result of 0 is a
        // failure. Hearing that failure also shows that the silence before came from the arguments
        // and not from an unreachable callback.
        const rtmp::TypedObject typed{"Answer", {{"result", 0}}};
        room.rtmp().client().invoke("responseOnlineClient", {QVariant::fromValue(typed)});
        EXPECT_EQ(room.recorder->names(), QStringList{"model_failed_request_online_client"});
    }
}

// Both roles offer the names of both lists, including those they ignore. Being offered therefore
// says nothing about whether a callback raises something; the push table settles that.
TEST(RoomRtmpPushes, EveryCallbackNameTheServerUsesIsOffered) {
    const QStringList both{"getAnswerMulti",     "getTodayTopic",   "responseTwoshot",
                           "responseMultiVoice", "close",           "getFunctionalActivity",
                           "getNGWord",          "getAddClient",    "getPublishKey",
                           "getPlayKey",         "getSystemComment"};
    const QStringList publisherActive{"getStartWait",
                                      "getPerformerPoint",
                                      "getOnlineComment",
                                      "getAdminAlertComment",
                                      "getPresent",
                                      "responseStartWait",
                                      "responsePublisherUpdate",
                                      "responseOnlineComment",
                                      "responseAnswerChangeImageQuality"};
    const QStringList audienceActive{"getChangeImageQuality",  "getPointInfo",
                                     "getStartChat",           "getMultiVoiceInfo",
                                     "responseAudienceUpdate", "responseChangeImageQuality",
                                     "responsePointInfo",      "responseSendPresent",
                                     "responseStartChat",      "responseStatusCamera"};
    for (Side side : {Side::Publisher, Side::Audience}) {
        RoomRtmpFixture room(side);
        for (const QString& name : both + publisherActive + audienceActive) {
            // The one exception: this name is not required of a publisher, and its absence is not
            // checked either.
            if (name == "getMultiVoiceInfo" && side == Side::Publisher) continue;
            EXPECT_TRUE(room.rtmp().client().hasMethod(name))
                << sideName(side) << " " << name.toStdString();
        }
        // Shows that hasMethod really looks the name up, as otherwise the loop above would pass
        // whatever was offered.
        EXPECT_FALSE(room.rtmp().client().hasMethod("getSomethingNew"));
    }
}

}  // namespace
