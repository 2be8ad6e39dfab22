/*
 * Checks which camera and quality calls a joined viewer sends and how it takes in the quality
 * messages pushed back. The parameterized test feeds one camera notification to a session in each
 * chat mode and compares the reports sent. The other test follows quality both ways, from the
 * viewer's clicks to the stored tier of the publisher.
 */
#include "AudienceSessionFixture.h"

#ifdef PELIVO_DEVSERVER

#include <QTest>

#include "aud/constant/Aud_AppConst.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "mvc/Facade.h"

namespace {

using A = Aud_AppConst;

// The sub video's report of a turn reaches the server only while the viewer is in a
// two-shot; a peep viewer keeps its camera to itself.
struct CameraInfoCase {
    const char* name;
    QString chatMode;
    bool sent;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const CameraInfoCase& c, std::ostream* os) { *os << c.name; }

class AudienceCameraInfoTest : public AudienceSessionFixture,
                               public ::testing::WithParamInterface<CameraInfoCase> {};

TEST_P(AudienceCameraInfoTest, SubVideoTurnIsReportedToTheRoom) {
    join({{"chat_mode", GetParam().chatMode}});
    core->sendNotification(A::VIEW_REQUEST_CAMERA_INFO_SUB,
                           {{"rotation", -90}, {"cam_width", 320}, {"cam_height", 240}});
    // A later call on the same connection: once it is in, a report would be too.
    harness.clickPartnerQuality(true);
    ASSERT_EQ(callsOf("requestChangeImageQuality").size(), 1);
    // A count of 0 takes what has arrived so far; waiting for a report would stall the Peep case,
    // which expects none.
    const QList<QJsonObject> reports = callsOf("requestCameraInfo", 0);
    if (!GetParam().sent) {
        EXPECT_TRUE(reports.isEmpty());
        return;
    }
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0]["room_user_hash"].toString(), kViewerRoomUser);
    EXPECT_EQ(reports[0]["rotation"].toInt(), -90);
    EXPECT_EQ(reports[0]["cam_width"].toInt(), 320);
    EXPECT_EQ(reports[0]["cam_height"].toInt(), 240);
}

// The last argument names each instance after its case, as in
// Modes/AudienceCameraInfoTest.SubVideoTurnIsReportedToTheRoom/Peep, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Modes, AudienceCameraInfoTest,
                         ::testing::Values(CameraInfoCase{"TwoShot", "4", true},
                                           CameraInfoCase{"Peep", "6", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudienceSessionFixture, PartnerQualityIsAskedOfThePerformerAndItsAnswerKept) {
    join({{"chat_mode", "4"}});
    harness.clickPartnerQuality(false);
    harness.clickPartnerQuality(true);
    // Both calls are awaited together and checked in click order: false asks for the low tier,
    // true for the high one.
    const QList<QJsonObject> asked = callsOf("requestChangeImageQuality", 2);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0]["room_user_hash"].toString(), kPerformerRoomUser);
    EXPECT_EQ(asked[0]["quality"].toInt(), A::QUALITY_LOW);
    EXPECT_EQ(asked[1]["quality"].toInt(), A::QUALITY_HIGH);

    // The answer carries a tier that neither click asked for, so finding it on the client below
    // shows that it came from this message.
    push("getChangeImageQuality", {{"quality", A::QUALITY_NORMAL}});
    // The proxy is read only after this notification, since the pushed message arrives
    // asynchronously.
    ASSERT_TRUE(waitForHeard(A::MODEL_GET_CHANGE_IMAGE_QUALITY));
    const auto clients = core->retrieveProxy<Aud_ClientsProxy>(Aud_ClientsProxy::NAME);
    const auto performer = clients->getClient(QStringLiteral("memberType"), A::MEMBER_TYPE_PUBLISHER);
    ASSERT_TRUE(performer);
    EXPECT_EQ(performer->qualitySetting, A::QUALITY_NORMAL);
    // The performer's own request changes the viewer's tier and answers nothing.
    push("getRequestChangeImageQuality", {{"quality", A::QUALITY_LOW}});
    ASSERT_TRUE(waitForHeard(A::VIEW_CHANGE_CAMERA_QUALITY));
    EXPECT_EQ(journal->count(A::VIEW_SHOW_END_VIEW), 0);
}

}  // namespace

#endif
