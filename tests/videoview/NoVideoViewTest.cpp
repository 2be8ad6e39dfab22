/*
 * Checks when the overlay for a missing partner picture comes up and goes away on the performer's
 * core. A move notification starts the two-shot and picks the partner; from then on the overlay
 * follows that member's camera status, and a lost stream brings it back. Reports sent before the
 * move count too, because the partner's last one decides how the two-shot starts. The tests send
 * through cameraStatus() and move() and read the result with shown().
 */
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "pub/Pub_ApplicationFacade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/component/subview/Pub_NoVideoView.h"
#include "pub/view/mediator/Pub_NoVideoViewMediator.h"
#include "support/ScreenShot.h"

namespace {

using C = Pub_AppConst;

// Makes a client record whose hash is the name that camera reports and moves use for it.
std::shared_ptr<Pub_ClientVO> member(const QString& roomUserHash, int memberType, bool me = false) {
    auto record = std::make_shared<Pub_ClientVO>();
    record->roomUserHash = roomUserHash;
    record->memberType = memberType;
    record->isMe = me;
    return record;
}

// The overlay on the performer's core. The list holds the performer, a viewer who peeped and
// whose record is still listed ahead (its deletion came late or never), the two-shot partner
// and a viewer who only peeps.
class NoVideoViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        core_ = Pub_ApplicationFacade::getInstance();
        auto clients = std::make_shared<Pub_ClientsProxy>();
        // The order matters: gone-0 is the first audience member, so taking the first viewer for
        // the partner gives a wrong result in the tests that name partner-1.
        clients->vo.list = {member("me", C::MEMBER_TYPE_PUBLISHER, true),
                            member("gone-0", C::MEMBER_TYPE_AUDIENCE),
                            member("partner-1", C::MEMBER_TYPE_AUDIENCE),
                            member("peeper-2", C::MEMBER_TYPE_AUDIENCE)};
        core_->registerProxy(clients);
        overlay_ = new Pub_NoVideoView(&screen_);
        overlay_->initialize();
        screen_.show();
    }
    void TearDown() override {
        // One test calls TearDown() in mid-run, so the overlay is deleted by hand, before its core
        // goes. That also takes it off screen_'s child list, so screen_ does not delete it again.
        delete overlay_;
        mvc::Facade::removeCore(Pub_ApplicationFacade::NAME);
    }

    // Asked relative to screen_, so the answer does not depend on whether the window itself is on
    // display.
    bool shown() const { return overlay_->isVisibleTo(&screen_); }
    void cameraStatus(const QString& sender, const QVariant& status) {
        QVariantMap body{{"room_user_hash", sender}};
        // An invalid status leaves the key out, which makes a report without a status.
        if (status.isValid()) body.insert("status", status);
        core_->sendNotification(C::MODEL_GET_STATUS_CAMERA, body);
    }
    void move(const QString& name = C::MODEL_GET_MOVE_TWO_SHOT,
              const QString& partner = QStringLiteral("partner-1")) {
        core_->sendNotification(name, {{"room_user_hash", partner}});
    }

    QWidget screen_;
    mvc::Facade* core_ = nullptr;
    Pub_NoVideoView* overlay_ = nullptr;
};

TEST_F(NoVideoViewTest, HiddenUntilATwoShotStartsAndShownByEitherMove) {
    cameraStatus("partner-1", 0);
    EXPECT_FALSE(shown()) << "nothing shows it before a two-shot";
    move();
    EXPECT_TRUE(shown());
    cameraStatus("partner-1", 1);
    EXPECT_FALSE(shown());
    // partner-1's camera is on at this point, but that must not count for peeper-2.
    move(C::MODEL_GET_MOVE_PREMIUM_TWO_SHOT, "peeper-2");
    EXPECT_TRUE(shown()) << "the new partner has reported no camera";
}

// A viewer who picked its camera before the move, or reported it again after a refresh, has
// its last report applied when the two-shot starts.
TEST_F(NoVideoViewTest, TheMoveStartsFromThePartnersLastCameraStatus) {
    struct Case {
        const char* label;
        std::vector<std::pair<QString, QVariant>> before;
        bool shown;
    };
    // The last report wins, and one without a status undoes an earlier 1. Reports are kept apart
    // by sender: in ownOnOthersOff the later zeros of two other members leave partner-1's 1
    // standing.
    const Case cases[] = {
        {"noReport", {}, true},
        {"cameraOn", {{"partner-1", 1}}, false},
        {"onThenOff", {{"partner-1", 1}, {"partner-1", 0}}, true},
        {"offThenOn", {{"partner-1", 0}, {"partner-1", 1}}, false},
        {"onThenNoStatus", {{"partner-1", 1}, {"partner-1", QVariant()}}, true},
        {"othersOn", {{"gone-0", 1}, {"peeper-2", 1}}, true},
        {"ownOnOthersOff", {{"partner-1", 1}, {"gone-0", 0}, {"peeper-2", 0}}, false},
        {"unlistedSender", {{"partner-9", 1}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case needs a core that remembers no earlier reports. The first pass tears down what
        // gtest set up, and gtest tears down the last.
        TearDown();
        SetUp();
        for (const auto& [sender, status] : c.before) cameraStatus(sender, status);
        EXPECT_FALSE(shown());
        move();
        EXPECT_EQ(shown(), c.shown);
    }
}

TEST_F(NoVideoViewTest, FollowsThePartnersCameraStatus) {
    move();
    struct Step {
        QVariant status;
        bool shown;
    };
    // Only the number 1, also as 1.0, hides the overlay; 0, 2, a missing status and text show it.
    // Hiding and showing alternate, so a step that did nothing would fail.
    const std::vector<Step> steps = {{1, false}, {0, true},          {1.0, false}, {2, true},
                                     {1, false}, {QVariant(), true}, {1, false},   {"on", true}};
    for (const Step& step : steps) {
        cameraStatus("partner-1", step.status);
        EXPECT_EQ(shown(), step.shown) << step.status.toString().toStdString();
    }
}

// The partner is the member the move named, not the first audience member listed.
TEST_F(NoVideoViewTest, OtherMembersCameraStatusChangesNothing) {
    move();
    for (const QString& sender :
         {QString("gone-0"), QString("peeper-2"), QString("stranger"), QString()}) {
        cameraStatus(sender, 1);
        EXPECT_TRUE(shown()) << sender.toStdString();
    }
    cameraStatus("partner-1", 1);
    EXPECT_FALSE(shown());
    // The other direction: with the partner's camera on, zeros from other members must not bring
    // the overlay back.
    cameraStatus("gone-0", 0);
    cameraStatus("peeper-2", 0);
    EXPECT_FALSE(shown());
}

TEST_F(NoVideoViewTest, AMoveThatNamesNobodyTakesTheFirstListedViewer) {
    // Without a hash the first audience record, gone-0, becomes the partner; the performer's own
    // record before it is passed over. So partner-1's report has no effect here.
    core_->sendNotification(C::MODEL_GET_MOVE_TWO_SHOT);
    cameraStatus("partner-1", 1);
    EXPECT_TRUE(shown());
    cameraStatus("gone-0", 1);
    EXPECT_FALSE(shown());
}

TEST_F(NoVideoViewTest, ALostStreamShowsItUntilTheNextCameraOn) {
    move();
    cameraStatus("partner-1", 1);
    core_->sendNotification(C::MODEL_LOST_PLAY_STREAM);
    EXPECT_TRUE(shown());
    // This repeats the last status, so a handler that skipped unchanged values would leave the
    // overlay up.
    cameraStatus("partner-1", 1);
    EXPECT_FALSE(shown());
}

TEST_F(NoVideoViewTest, PaintsItsFillWithThePictureInTheMiddle) {
    screen_.resize(540, 960);
    overlay_->setGeometry(0, 0, 540, 960);
    move();
    ScreenShot::save(overlay_, QStringLiteral("pub_no_video"));
    const QImage shot = overlay_->grab().toImage();
    // A point near the corner shows the bare fill; (270, 480) is the centre of the 540 x 960
    // overlay, where the picture covers it.
    EXPECT_EQ(shot.pixelColor(10, 10), QColor(Pub_Style::NO_VIDEO_FILL));
    EXPECT_NE(shot.pixelColor(270, 480), QColor(Pub_Style::NO_VIDEO_FILL));
}

TEST_F(NoVideoViewTest, LeavesTheCoreWithItsView) {
    ASSERT_TRUE(core_->hasMediator(Pub_NoVideoViewMediator::NAME));
    overlay_->leaveStage();
    EXPECT_FALSE(core_->hasMediator(Pub_NoVideoViewMediator::NAME));
}

}  // namespace
