/*
 * Sends view and model notifications to the publisher and audience cores and checks the controller
 * answers, the client records and the synthetic cameras. RoomCores supplies both roles with their
 * records and answer recorders, so one test can compare how the roles differ. The cases cover the
 * partner's camera info, the default rotation, the capture quality, the dialog values and the
 * stored mosaic level. Since answers pile up in the recorders, table-driven tests build new cores
 * for each case.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RoomCores.h"
#include "aud/constant/Aud_AppConst.h"
#include "pub/model/Pub_LocalSoProxy.h"
#include "store/StoreSandbox.h"
#include "support/QtPrinters.h"

namespace {

using C = Pub_AppConst;
using A = Aud_AppConst;
using media::PermissionStatus;

// The constants come from the publisher's class but serve both cores, as the two roles share these
// notification names.
QStringList videoAnswers() {
    return {C::CONTROLLER_CHANGE_VIDEO_STATUS_MAIN, C::CONTROLLER_SET_ROTATE_MAIN,
            C::CONTROLLER_SET_ROTATE_SUB, C::CONTROLLER_SUCCESS_CHANGE_VIDEO_QUARITY,
            C::CONTROLLER_SUCCESS_GET_DIALOG_INFO};
}

// The partner's broadcast reaches the main video in a two-shot only; geometry the record
// holds unset goes on as an absent key.
TEST(ChangeVideoStatusTest, PartnerInfoReachesTheMainVideoInATwoShotOnly) {
    RoomCores cores({}, videoAnswers());
    auto& partner = cores.addAudienceMember("aud-user");
    // cam_width is deliberately no number: the record's width stays NaN and the key is missing
    // from the answer, while the integer 240 goes on as 240.0.
    const QVariantMap broadcast{{"room_user_hash", "aud-user"},
                                {"rotation", 90},
                                {"cam_width", "not a number"},
                                {"cam_height", 240}};
    cores.pub->sendNotification(C::MODEL_GET_CAMERA_INFO, broadcast);
    EXPECT_TRUE(cores.pubAnswers->answers().empty()) << "no two-shot yet";
    // NaN marks geometry that is unset, so this shows that the record was not touched either.
    EXPECT_TRUE(std::isnan(partner.sourceRotation));

    cores.pubMe().chatMode = C::CHAT_MODE_PREMIUM;
    // Sent in the two-shot but for a hash that is not the partner's. The single answer counted
    // below shows that it was dropped.
    cores.pub->sendNotification(C::MODEL_GET_CAMERA_INFO,
                                {{"room_user_hash", "someone-else"}, {"rotation", 1}});
    cores.pub->sendNotification(C::MODEL_GET_CAMERA_INFO, broadcast);
    ASSERT_EQ(cores.pubAnswers->answers().size(), 1u);
    EXPECT_EQ(
        cores.pubAnswers->answers().front().body,
        QVariantMap({{"room_user_hash", "aud-user"}, {"rotation", 90.0}, {"cam_height", 240.0}}));
    EXPECT_EQ(partner.sourceRotation, 90);
    EXPECT_TRUE(std::isnan(partner.sourceWidth));

    // The viewer hears the performer only in its two-shot, and never another viewer.
    cores.performer().roomUserHash = "pub-user";
    // The viewer is not in a two-shot yet, so this first message must go unanswered; the same
    // message is answered after the change to peep mode.
    cores.aud->sendNotification(C::MODEL_GET_CAMERA_INFO,
                                {{"room_user_hash", "pub-user"}, {"rotation", 0}});
    cores.audMe().chatMode = C::CHAT_MODE_PEEP;
    cores.aud->sendNotification(C::MODEL_GET_CAMERA_INFO,
                                {{"room_user_hash", "pub-user"}, {"rotation", 0}});
    EXPECT_EQ(RoomCores::names(*cores.audAnswers),
              QStringList{C::CONTROLLER_CHANGE_VIDEO_STATUS_MAIN});
}

struct RotateCase {
    bool publisher;
    int chatMode;
    const char* expected;  // empty: nothing
};

// The own camera sits in a different video by role and mode. The publisher gets the main video in
// mode 0 and the sub video in modes 4 and 5; the viewer gets the sub video in mode 4. In mode 6
// neither role is answered, nor is the viewer in mode 0.
TEST(SetDefaultRotateTest, TurnsTheVideoShowingTheOwnCamera) {
    const RotateCase cases[] = {{true, 0, "controller_set_rotate_main"},
                                {true, 4, "controller_set_rotate_sub"},
                                {true, 5, "controller_set_rotate_sub"},
                                {true, 6, ""},
                                {false, 4, "controller_set_rotate_sub"},
                                {false, 6, ""},
                                {false, 0, ""}};
    for (const RotateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.publisher << " mode " << c.chatMode);
        // Built inside the loop so that each row counts its answers from zero.
        RoomCores cores({}, videoAnswers());
        (c.publisher ? static_cast<room::RoomClientVO&>(cores.pubMe()) : cores.audMe()).chatMode =
            c.chatMode;
        (c.publisher ? static_cast<mvc::Facade*>(cores.pub) : static_cast<mvc::Facade*>(cores.aud))
            ->sendNotification(C::VIEW_SET_DEFAULT_ROTATE);
        const auto& answers = (c.publisher ? cores.pubAnswers : cores.audAnswers)->answers();
        if (QString(c.expected).isEmpty()) {
            EXPECT_TRUE(answers.empty());
            // Goes on to the next row, where a return would skip the rest of the table.
            continue;
        }
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers.front().name, c.expected);
        EXPECT_EQ(answers.front().body, QVariantMap({{"rotation", -90}}));
    }
}

// One quality request with the tier and capture width it must leave behind. Tiers run from 1 for
// low to 3 for high, and 0 stands for unset.
struct QualityCase {
    const char* name;
    bool publisher;
    PermissionStatus camera;
    bool chosenCamera;  // the viewer has none until one is picked
    QVariantMap body;
    int startTier;
    int tier;       // the record's tier afterwards
    // 0 is no real width: the test then compares with the width read before the request.
    int width;      // capture width of both cameras afterwards; 0 when untouched
    bool answered;  // the publisher's success
};

void PrintTo(const QualityCase& c, std::ostream* os) {
    *os << c.name;
}

class ChangeCameraSettingTest : public ::testing::TestWithParam<QualityCase> {};

TEST_P(ChangeCameraSettingTest, TierIsSetAndAppliedToEveryCamera) {
    const QualityCase& c = GetParam();
    media::SyntheticMediaBackend::Script script;
    script.cameraPermission = {c.camera};
    RoomCores cores(script, videoAnswers());
    // Both roles get the same sizes, so a row's width does not depend on its role. The three
    // widths differ, so 640, 480 or 320 tells which tier was applied. The casts give the list one
    // common pointer type.
    for (room::RoomDeviceVO* vo : {static_cast<room::RoomDeviceVO*>(&cores.pubDevices().vo),
                                   static_cast<room::RoomDeviceVO*>(&cores.audDevices().vo)}) {
        vo->camWidthHigh = 640;
        vo->camHeightHigh = 480;
        vo->camFpsHigh = 15;
        vo->camWidthNormal = 480;
        vo->camHeightNormal = 360;
        vo->camFpsNormal = 15;
        vo->camWidthLow = 320;
        vo->camHeightLow = 240;
        vo->camFpsLow = 10;
    }
    // The cast gives both branches the base type, so this refers to the record itself and later
    // reads see what the command changed.
    room::RoomClientVO& me =
        c.publisher ? static_cast<room::RoomClientVO&>(cores.pubMe()) : cores.audMe();
    me.qualitySetting = c.startTier;
    if (c.chosenCamera) cores.audDevices().changeCamera(0);
    auto& backend = cores.media.backend();
    // Read after the camera is picked and right before the request, so that only the request can
    // account for a difference.
    const int untouched = backend.camera(0)->width();

    (c.publisher ? static_cast<mvc::Facade*>(cores.pub) : static_cast<mvc::Facade*>(cores.aud))
        ->sendNotification(C::VIEW_CHANGE_CAMERA_QUALITY, c.body);

    EXPECT_EQ(me.qualitySetting, c.tier);
    // The viewer rows pick camera 0 at most, yet the new size has to reach both cameras.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(backend.camera(i)->width(), c.width ? c.width : untouched) << "camera " << i;
    }
    const auto& answers = (c.publisher ? cores.pubAnswers : cores.audAnswers)->answers();
    // Only the publisher is told of success; the viewer rows expect no answer even when the tier
    // changes.
    EXPECT_EQ(answers.size(), c.answered ? 1u : 0u);
}

constexpr auto G = PermissionStatus::Granted;
constexpr auto D = PermissionStatus::Denied;

// A tier may come as text: "2" gives tier 2 and width 480. An invalid one keeps the current tier
// and applies it again, so 7 on tier 3 leaves 3 and sets 640, whereas 2.5 on an unset tier applies
// nothing; the publisher is answered in both cases. is_high outranks quality: false with quality 3
// gives tier 1 and width 320. A missing quality, a denied camera or no picked camera ends the
// request with tier and cameras unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeCameraSettingTest,
    ::testing::Values(
        QualityCase{"PublisherLow", true, G, false, {{"quality", 1}}, 0, 1, 320, true},
        QualityCase{"PublisherTextTier", true, G, false, {{"quality", "2"}}, 0, 2, 480, true},
        QualityCase{
            "PublisherInvalidKeepsAndReapplies", true, G, false, {{"quality", 7}}, 3, 3, 640, true},
        QualityCase{"PublisherInvalidWhileUnsetAppliesNothing",
                    true,
                    G,
                    false,
                    {{"quality", 2.5}},
                    0,
                    0,
                    0,
                    true},
        QualityCase{"PublisherWithoutQualityEnds", true, G, false, {}, 3, 3, 0, false},
        QualityCase{
            "PublisherWithoutCameraPermission", true, D, false, {{"quality", 1}}, 3, 3, 0, false},
        QualityCase{"ViewerIsHigh", false, G, true, {{"is_high", true}}, 1, 3, 640, false},
        QualityCase{"ViewerIsHighFalseBeatsQuality",
                    false,
                    G,
                    true,
                    {{"is_high", false}, {"quality", 3}},
                    3,
                    1,
                    320,
                    false},
        QualityCase{"ViewerServerTier", false, G, true, {{"quality", 2}}, 3, 2, 480, false},
        QualityCase{"ViewerInvalidKeeps", false, G, true, {{"quality", "high"}}, 3, 3, 640, false},
        QualityCase{
            "ViewerWithoutChosenCamera", false, G, false, {{"quality", 1}}, 3, 3, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GetDialogInfoTest, EachRoleAnswersItsValuesAndNothingWithoutRecords) {
    RoomCores cores({}, videoAnswers());
    cores.pubMe().chatMode = 5;
    cores.pub->sendNotification(C::VIEW_GET_DIALOG_INFO);
    // Differs from the viewer's own tier of 3, so swapped values in the answer would show up.
    cores.performer().qualitySetting = 1;
    cores.aud->sendNotification(C::VIEW_GET_DIALOG_INFO);
    EXPECT_TRUE(cores.audAnswers->answers().empty()) << "the viewer's own record is not the room's yet";
    // This hash is what the viewer's request was waiting for; the same notification is answered
    // from here on.
    cores.audMe().roomUserHash = "viewer-room";
    cores.aud->sendNotification(C::VIEW_GET_DIALOG_INFO);
    ASSERT_EQ(cores.pubAnswers->answers().size(), 1u);
    EXPECT_EQ(cores.pubAnswers->answers().front().body, QVariantMap({{"chat_mode", 5}}));
    ASSERT_EQ(cores.audAnswers->answers().size(), 1u);
    EXPECT_EQ(cores.audAnswers->answers().front().body,
              QVariantMap({{"my_quality", 3}, {"parter_quality", 1}}));

    // Takes the performer's record off the end of the list. The count staying at 1 below means
    // that the second request added nothing.
    cores.audClients().vo.list.pop_back();
    cores.aud->sendNotification(C::VIEW_GET_DIALOG_INFO);
    EXPECT_EQ(cores.audAnswers->answers().size(), 1u) << "no performer, no answer";
}

TEST(ChangeMosaicLevelTest, LevelIsStoredAndReadBackInTheNextRun) {
    // Lives outside the inner block, so both runs use the same store while the first run's cores
    // are gone before the next are built.
    StoreSandbox sandbox;
    {
        RoomCores cores;
        EXPECT_EQ(
            cores.pub->retrieveProxy<Pub_LocalSoProxy>(Pub_LocalSoProxy::NAME)->getMosaicLevel(),
            -1);
        // The fraction is cut, not rounded: 42.8 has to come back as 42.
        cores.pub->sendNotification(C::VIEW_CHANGE_MOSAIC_LEVEL, {{"level", 42.8}});
    }
    RoomCores next;
    EXPECT_EQ(next.pub->retrieveProxy<Pub_LocalSoProxy>(Pub_LocalSoProxy::NAME)->getMosaicLevel(),
              42);
    // Text that is no number is stored as 0, which stays distinct from the -1 of an empty store.
    next.pub->sendNotification(C::VIEW_CHANGE_MOSAIC_LEVEL, {{"level", "none"}});
    // Read through a new proxy while the second run is still alive, so the value must already be
    // in the store and not just in that run's proxy.
    EXPECT_EQ(Pub_LocalSoProxy().getMosaicLevel(), 0);
}

}  // namespace
