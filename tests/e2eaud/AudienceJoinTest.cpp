/*
 * Takes a viewer through joining a peep room (chat_mode 6), from launch to decoded video, against
 * the service the fixture starts. The performer's stream is published first, then join launches
 * the audience core, and the test reads back the web requests, the room calls and the journal. A
 * broadcast move then makes the viewer ask for a play key, and the decoded pictures show that the
 * key led to a playing stream.
 */
#include "AudienceSessionFixture.h"

#ifdef PELIVO_DEVSERVER

#include <QTest>

#include "aud/constant/Aud_AppConst.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "mvc/Facade.h"

namespace {

using A = Aud_AppConst;

class AudienceJoinTest : public AudienceSessionFixture {
protected:
    // The viewer's connect; the performer's stream has its own.
    QJsonObject viewerConnect() {
        // The connects are told apart by member_type: 2 here, 1 in the record
        // publishPerformerStream connects with. With no match the empty object makes the
        // expectations fail on their values.
        for (const QJsonValue& call : dev.roomCalls()) {
            if (call["call"] == "connect" && call["record"]["member_type"].toInt() == 2) {
                return call.toObject();
            }
        }
        return {};
    }
    Aud_RtmpProxy& rtmp() { return *core->retrieveProxy<Aud_RtmpProxy>(Aud_RtmpProxy::NAME); }
};

TEST_F(AudienceJoinTest, PeepViewerJoinsStartsTheChatAndPlaysThePerformer) {
    publishPerformerStream(kPerformerKey);
    join();

    EXPECT_EQ(requestsTo("/sp/audience/app/chat/php/get_app_info.php").size(), 1);
    EXPECT_EQ(requestsTo("/sp/audience/app/chat/xml/setting.xml").size(), 1);
    const QJsonArray connectInfo = requestsTo("/sp/audience/app/chat/php/get_connect_info.php");
    ASSERT_EQ(connectInfo.size(), 1);
    EXPECT_EQ(connectInfo[0]["fields"]["aud_hash"].toString(), "aud-hash");
    EXPECT_TRUE(journal->count(A::CONTROLLER_SUCCESS_GET_DEVICE_PERMISSION) >= 1);
    EXPECT_EQ(journal->count(A::VIEW_SET_PEEP_MODE), 1);
    EXPECT_EQ(journal->count(A::VIEW_SET_TWO_SHOT_MODE), 0);

    const QJsonObject connect = viewerConnect();
    EXPECT_TRUE(connect["accepted"].toBool());
    EXPECT_TRUE(connect["app"].toString().endsWith("/demo-room"));
    EXPECT_EQ(connect["record"]["chat_mode"].toInt(), 6);
    EXPECT_EQ(connect["record"]["room_hash"].toString(), "demo-room");
    EXPECT_EQ(connect["record"]["member_type"].toInt(), 2);
    EXPECT_EQ(callsOf("requestStartChat")[0]["chat_mode"].toInt(), 6);
    EXPECT_EQ(callsOf("requestPointInfo")[0]["room_user_hash"].toString(), kPerformerRoomUser);

    media::StreamPlayer* performer = watch(rtmp().playNs());
    broadcast("getMovePeep", {{"room_user_hash", kViewerRoomUser}});
    const QList<QJsonObject> playKeys = callsOf("requestPlayKey");
    ASSERT_EQ(playKeys.size(), 1);
    EXPECT_EQ(playKeys[0]["room_user_hash"].toString(), kPerformerRoomUser);
    ASSERT_TRUE(waitForHeard(A::MODEL_GET_PLAY_KEY));
    EXPECT_GE(framesOn(performer, 3), 3);
    // A count of 0 is met at the first look, so this is a snapshot and not a wait. It stands after
    // the picture check, when the move has already had its effect.
    EXPECT_TRUE(callsOf("requestPublishKey", 0).isEmpty());
}

}  // namespace

#endif
