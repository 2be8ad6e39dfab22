/*
 * Plays named server broadcasts into the shared-object client of a room fixture and checks which
 * notification, if any, the publisher or the audience raises. Each table row becomes one run of
 * the parameterised test: it builds a fresh fixture for the row's side, invokes the handler with
 * one record and compares what the recorder heard. Two further tests take the ways in which a
 * broadcast cannot be matched: a viewer without an own record, and calls whose argument is absent
 * or no map.
 */
#include <gtest/gtest.h>

#include "RoomRtmpFixture.h"

namespace {

// The table fills this struct by position, so a member added or moved here shifts the meaning of
// the values in the rows.
struct HandlerCase {
    Side side;
    const char* handler;
    QVariantMap message;
    // Must not be null, since PrintTo streams it as text.
    const char* raises;  // empty: nothing
    // Message expects the incoming record unchanged as the body, NoBody a notification without
    // one, Custom the map in the next member. Rows that expect silence return before this is read,
    // so their value has no effect.
    enum { Message, NoBody, Custom } body;
    QVariantMap custom;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HandlerCase.
void PrintTo(const HandlerCase& c, std::ostream* os) {
    *os << sideName(c.side) << " " << c.handler << " -> " << c.raises;
}

class RoomSoHandlerTest : public ::testing::TestWithParam<HandlerCase> {};

TEST_P(RoomSoHandlerTest, BroadcastRaisesWhatItsFilterLetsThrough) {
    const HandlerCase& c = GetParam();
    RoomRtmpFixture room(c.side);
    // A row that expects silence would prove nothing if the handler name were not offered at all,
    // so that is ruled out first.
    ASSERT_TRUE(room.so().client().hasMethod(c.handler));
    room.so().client().invoke(c.handler, {c.message});
    const auto& heard = room.recorder->heard;
    if (QString(c.raises).isEmpty()) {
        EXPECT_TRUE(heard.empty()) << room.recorder->names().join(",").toStdString();
        return;
    }
    // A fatal check, because the lines below index the first entry.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].name, c.raises);
    // Whether a body was sent is compared on its own: the publisher's own getDelClient raises its
    // notification with none.
    EXPECT_EQ(heard[0].hasBody, c.body != HandlerCase::NoBody);
    if (c.body == HandlerCase::Message) {
        EXPECT_EQ(heard[0].body, c.message);
    } else if (c.body == HandlerCase::Custom) {
        EXPECT_EQ(heard[0].body, c.custom);
    }
}

constexpr Side P = Side::Publisher;
constexpr Side A = Side::Audience;
constexpr auto M = HandlerCase::Message;
constexpr auto N = HandlerCase::NoBody;
constexpr auto X = HandlerCase::Custom;
// Most filters compare room_user_hash, where "me" is the receiver. The getAddClient row for the
// own member matches on "hash" with "my-hash" instead.
const QVariantMap own{{"room_user_hash", "me"}};
const QVariantMap other{{"room_user_hash", "other"}};

// The add and delete rows show the member type filter: the publisher hears of type 2 and the
// audience of type 1, given as number or text, so {"member_type", 2} sent to the audience raises
// nothing. The own member is recognised before that filter, as the publisher's getDelClient for
// "me" with type 1 shows. getMoveMultiVoice passes on room_user_hash alone and drops the extra
// "x". The closing rows, from getChatCnt on, name handlers that are offered but raise nothing.
INSTANTIATE_TEST_SUITE_P(
    HandlerTable, RoomSoHandlerTest,
    ::testing::Values(
        HandlerCase{P, "getAddClient", {{"hash", "my-hash"}}, "model_get_add_my_client", M, {}},
        HandlerCase{P,
                    "getAddClient",
                    {{"hash", "x"}, {"member_type", "2"}},
                    "model_get_add_client",
                    M,
                    {}},
        HandlerCase{
            A, "getAddClient", {{"hash", "x"}, {"member_type", 1}}, "model_get_add_client", M, {}},
        HandlerCase{A, "getAddClient", {{"hash", "x"}, {"member_type", 2}}, "", M, {}},
        HandlerCase{P, "getEndChat", own, "model_get_end_chat", M, {}},
        HandlerCase{A, "getEndChat", other, "", M, {}},
        HandlerCase{P,
                    "getDelClient",
                    {{"room_user_hash", "me"}, {"member_type", 1}},
                    "model_get_del_my_client",
                    N,
                    {}},
        HandlerCase{P,
                    "getDelClient",
                    {{"room_user_hash", "x"}, {"member_type", 2}},
                    "model_get_del_client",
                    M,
                    {}},
        HandlerCase{P, "getDelClient", {{"room_user_hash", "x"}, {"member_type", 1}}, "", M, {}},
        HandlerCase{A,
                    "getDelClient",
                    {{"room_user_hash", "x"}, {"member_type", "1"}},
                    "model_get_del_client",
                    M,
                    {}},
        HandlerCase{P, "getMoveTwoshot", own, "model_get_move_two_shot", M, {}},
        HandlerCase{P, "getMoveTwoshot", other, "model_get_move_two_shot", M, {}},
        HandlerCase{A, "getMoveTwoshot", own, "model_get_my_move_two_shot", M, {}},
        HandlerCase{A, "getMoveTwoshot", other, "model_get_move_two_shot", M, {}},
        HandlerCase{P, "getMovePremiumTwoshot", {}, "model_get_move_premium_two_shot", M, {}},
        HandlerCase{A, "getMovePremiumTwoshot", {}, "", M, {}},
        HandlerCase{P, "getMovePeep", own, "", M, {}},
        HandlerCase{A, "getMovePeep", own, "model_get_move_peep", M, {}},
        HandlerCase{A, "getMovePeep", other, "", M, {}},
        HandlerCase{A,
                    "getMoveMultiVoice",
                    {{"type", "1"}, {"room_user_hash", "v"}, {"x", 2}},
                    "model_request_voice_play_key",
                    X,
                    {{"room_user_hash", "v"}}},
        HandlerCase{A, "getMoveMultiVoice", {{"type", 2}, {"room_user_hash", "v"}}, "", M, {}},
        HandlerCase{P, "getMoveMultiVoice", {{"type", 1}}, "", M, {}},
        HandlerCase{A, "getCanMultiVoice", {{"result", 1}}, "model_stop_play_voice", N, {}},
        HandlerCase{A, "getCanMultiVoice", {{"result", 0}}, "", M, {}},
        HandlerCase{A, "getCanMultiVoice", {}, "", M, {}},
        HandlerCase{P, "getPreviewCnt", {{"count", 3}}, "model_get_preview_count", M, {}},
        HandlerCase{A, "getPreviewCnt", {{"count", 3}}, "", M, {}},
        HandlerCase{A,
                    "getMarrigeInterviewEventLeftTime",
                    {{"second", 9}},
                    "model_get_marrige_interview_event_left_time",
                    M,
                    {}},
        HandlerCase{P, "getAdminComment", {{"comment", "c"}}, "model_get_admin_comment", M, {}},
        HandlerCase{A, "getPublicComment", own, "model_get_public_comment", M, {}},
        HandlerCase{P, "getSystemComment", {}, "model_get_system_comment", M, {}},
        HandlerCase{P, "getCameraInfo", own, "", M, {}},
        HandlerCase{A, "getCameraInfo", own, "", M, {}},
        HandlerCase{A, "getCameraInfo", other, "model_get_camera_info", M, {}},
        HandlerCase{P, "getStatusCamera", other, "model_get_status_camera", M, {}},
        HandlerCase{P, "getStatusCamera", own, "", M, {}},
        HandlerCase{A, "getStatusCamera", other, "", M, {}},
        HandlerCase{A, "getStatusMic", {}, "model_get_status_mic", M, {}},
        HandlerCase{P, "getCutPublisher", {}, "model_get_cut_publisher", M, {}},
        HandlerCase{A, "getCutPublisher", {}, "", M, {}},
        HandlerCase{P, "getChatCnt", {}, "", M, {}}, HandlerCase{A, "getEndPreview", {}, "", M, {}},
        HandlerCase{P, "getInputPublicComment", {}, "", M, {}},
        HandlerCase{A, "getInputPrivateComment", {}, "", M, {}},
        HandlerCase{P, "getMoveMulti", {}, "", M, {}}));

// With no own record, "me" matches nobody: getEndChat is dropped, while getMoveTwoshot falls to
// the branch for other members and raises model_get_move_two_shot, not model_get_my_move_two_shot.
// Comparing the whole list proves both at once.
TEST(RoomSoHandlers, WithoutAnOwnRecordNothingIsTheOwnMembers) {
    RoomRtmpFixture room(Side::Audience);
    room.forgetMyRecord();
    room.so().client().invoke("getEndChat", {QVariantMap{{"room_user_hash", "me"}}});
    room.so().client().invoke("getMoveTwoshot", {QVariantMap{{"room_user_hash", "me"}}});
    EXPECT_EQ(room.recorder->names(), QStringList{"model_get_move_two_shot"});
}

TEST(RoomSoHandlers, BroadcastsWithoutARecordAreDroppedAndUnknownNamesAreNotOffered) {
    RoomRtmpFixture room(Side::Publisher);
    for (const char* name : {"getAddClient", "getDelClient", "getEndChat", "getCameraInfo"}) {
        // First an empty argument list, then an argument that is a number and not a map; both must
        // end without a notification.
        room.so().client().invoke(name, {});
        room.so().client().invoke(name, {QVariant(7)});
    }
    EXPECT_TRUE(room.recorder->heard.empty());
    EXPECT_FALSE(room.so().client().hasMethod("getSomethingNew"));
}

}  // namespace
