/*
 * Drives the four mediators that steer the main and sub video boxes of performer and viewer, and
 * checks the box's turn, picture, visibility and camera-information reports. make() builds one
 * RoomVideoView with the chosen mediator on a private core, where a recorder collects the reports.
 * A test then attaches a camera or a stream, calls send() with one notification and reads the view
 * back. Two tables of rows hold most of the expected results; the single tests after them cover
 * unusable partner values, picture geometry, repeated ends of chat and leaving the stage.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "aud/constant/Aud_AppConst.h"
#include "aud/view/mediator/Aud_MainVideoViewMediator.h"
#include "aud/view/mediator/Aud_SubVideoViewMediator.h"
#include "component/VideoSurface.h"
#include "mvc/Facade.h"
#include "platform/media/ScopedMediaBackend.h"
#include "platform/rtmp/NetStream.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/view/mediator/Pub_MainVideoViewMediator.h"
#include "pub/view/mediator/Pub_SubVideoViewMediator.h"
#include "room/view/RoomVideoView.h"
#include "support/PatternCamera.h"
#include "support/QtPrinters.h"

namespace {

using P = Pub_AppConst;
using A = Aud_AppConst;

// Chooses the mediator that mediatorFor() puts on the view; the view class is the same for all
// four.
enum class Video { PubMain, PubSub, AudMain, AudSub };

// The constructor, getInstance() and removeCore() must use the same name, or a core would live on
// into the next test.
const QString kCore = QStringLiteral("VideoViewMediatorTest");
// Rows are built before any fixture exists, so a body cannot hold the address of a camera or
// stream. It carries this text instead, and send() puts the pointer in.
const QString CAMERA = QStringLiteral("<camera>");
const QString STREAM = QStringLiteral("<stream>");
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class VideoTestCore : public mvc::Facade {
public:
    VideoTestCore() : Facade(kCore) {}
};

// Hears every camera-information report of the core.
class ReportRecorder : public mvc::Mediator {
public:
    ReportRecorder() : Mediator(QStringLiteral("ReportRecorder")) {}
    QStringList listNotificationInterests() const override {
        // Listens for both names, so a main video that reported under the sub video's name would
        // be noticed too.
        return {P::VIEW_REQUEST_CAMERA_INFO_MAIN, P::VIEW_REQUEST_CAMERA_INFO_SUB};
    }
    void handleNotification(const mvc::Notification& n) override {
        reports.push_back({n.getName(), n.getBody()});
    }
    std::vector<std::pair<QString, QVariantMap>> reports;
};

// Makes a new mediator for the given view. The switch has no default, so a compiler can warn when
// a new Video value is left out; the null at the end is reached only by a value outside the enum.
std::shared_ptr<mvc::Mediator> mediatorFor(Video video, room::RoomVideoView* view) {
    switch (video) {
        case Video::PubMain:
            return std::make_shared<Pub_MainVideoViewMediator>(view);
        case Video::PubSub:
            return std::make_shared<Pub_SubVideoViewMediator>(view);
        case Video::AudMain:
            return std::make_shared<Aud_MainVideoViewMediator>(view);
        case Video::AudSub:
            return std::make_shared<Aud_SubVideoViewMediator>(view);
    }
    return nullptr;
}

// One video view on a core of its own, with a 640 x 480 camera and a stream at hand.
class VideoViewFixture : public ::testing::Test {
protected:
    void make(Video video) {
        // The recorder joins the core before the view initializes, so a report sent during
        // start-up would be counted as well.
        core_ = mvc::Facade::getInstance<VideoTestCore>(kCore);
        recorder_ = std::make_shared<ReportRecorder>();
        core_->registerMediator(recorder_);
        // The factory captures video by value because the view may keep it after make() has
        // returned.
        view_ = std::make_unique<room::RoomVideoView>(
            core_, [video](room::RoomVideoView* v) { return mediatorFor(video, v); });
        // The expected picture geometry further down is worked out from this width of 720.
        view_->resize(720, 1280);
        view_->initialize();
    }
    void TearDown() override {
        // The view goes first, so its mediator can still reach the core while it is being
        // destroyed.
        view_.reset();
        mvc::Facade::removeCore(kCore);
    }
    // Body values CAMERA and STREAM stand for the fixture's camera and stream.
    void send(const QString& name, QVariantMap body = {}) {
        // body is a copy, so swapping in the pointers leaves the row's own map untouched.
        for (auto it = body.begin(); it != body.end(); ++it) {
            // The type is spelled out because a QVariant remembers the pointer type it was given,
            // and a plain &camera_ would be stored as PatternCamera*.
            if (it.value() == CAMERA) it.value() = QVariant::fromValue<media::Camera*>(&camera_);
            if (it.value() == STREAM) it.value() = QVariant::fromValue(&stream_);
        }
        core_->sendNotification(name, body);
    }

    // Must stay ahead of camera_, whose initializer asks this backend for the camera permission.
    // Members are destroyed in reverse order, so the backend also outlives the camera.
    media::ScopedMediaBackend scope_;
    PatternCamera camera_{640, 480, scope_.backend().permission(media::DeviceKind::Camera)};
    rtmp::NetStream stream_{nullptr};
    mvc::Facade* core_ = nullptr;
    std::shared_ptr<ReportRecorder> recorder_;
    std::unique_ptr<room::RoomVideoView> view_;
};

// The whole body a camera report must have, as the maps are compared for equality. The defaults
// are the fixture camera's size, and they are not swapped for a quarter turn: at 90 degrees the
// report still says 640 x 480.
QVariantMap report(double rotation, double width = 640, double height = 480) {
    return {{"rotation", rotation}, {"cam_width", width}, {"cam_height", height}};
}

// One case of MediatorTable: the state before, the notification sent, and the turn, report and
// picture expected after it.
struct Row {
    // Also becomes the last part of the gtest test name, so it must be unique and use only
    // letters, digits and underscores.
    const char* label;
    Video video;
    // Before the row: the own camera attached (else the stream), and the turn it is at.
    bool withCamera;
    double startRotation;
    QString notification;
    // May hold CAMERA or STREAM as values. Some rows give cam_index as the text "1", which must
    // act like the number.
    QVariantMap body;
    // The expected turn in degrees after the notification. A quarter turn wraps at the half
    // circle: the rotate button takes 180 to -90, not to 270.
    double rotation;
    // The report name and body, if one is expected.
    QString reportName;
    // Compared only when reportName is set; an empty name means that no report at all may be sent.
    QVariantMap reportBody;
    // Left empty when the row does not check the picture.
    std::optional<bool> pictureVisible = std::nullopt;
};

// gtest finds this by the argument's type and prints the label when a row fails, instead of the
// raw bytes of the struct.
void PrintTo(const Row& r, std::ostream* os) {
    *os << r.label;
}

// WithParamInterface only adds GetParam(), because VideoViewFixture already derives from
// ::testing::Test.
class MediatorTable : public VideoViewFixture, public ::testing::WithParamInterface<Row> {};

// Going to landscape adds 90 degrees for camera 1 (-90 to 0) and takes 90 off for camera 0 (-90 to
// -180). With camera 2 the turn stays at -90, yet a report is still expected.
const QVariantMap kToLandscape{{"before_orientation", "portrait"},
                               {"after_orientation", "landscape"}};
// Back to portrait the signs change over: camera 0 goes from -180 to -90 and camera 1 from 0 to
// -90. Camera 2, which did not move on the way out, goes from 0 to 90 here.
const QVariantMap kToPortrait{{"before_orientation", "landscape"},
                              {"after_orientation", "portrait"}};

// Takes the map by value, so the shared orientation constants stay without an index. The index is
// a QVariant so that a row can pass a number or text.
QVariantMap withIndex(QVariantMap body, const QVariant& index) {
    body.insert("cam_index", index);
    return body;
}

// The viewer's sub video reports under the same name as the performer's, so one pair of constants
// serves both sides.
const QString MAIN = P::VIEW_REQUEST_CAMERA_INFO_MAIN;
const QString SUB = P::VIEW_REQUEST_CAMERA_INFO_SUB;

// For the performer chat_mode routes a camera pick: at 0 the main video takes it and the sub video
// ignores it, at 4 the main video ignores it, at 5 the sub video takes it. A pick that is taken
// goes from -90 to 90, except the viewer's first pick of camera 1, which stays at -90. The
// performer's sub video adopts a rotation sent with the attach, while the viewer's keeps its own.
// Switching the camera off hides the picture and reports a size of 0 x 0 at -90.
INSTANTIATE_TEST_SUITE_P(
    Notifications, MediatorTable,
    ::testing::Values(
        // The performer's main video.
        Row{"pub_main_attach_camera",
            Video::PubMain,
            false,
            0,
            P::CONTROLLER_ATTACH_CAMERA_TO_MAIN_VIDEO,
            {{"cam", CAMERA}},
            0,
            {},
            {},
            true},
        Row{"pub_main_default_rotation",
            Video::PubMain,
            true,
            0,
            P::CONTROLLER_SET_ROTATE_MAIN,
            {{"rotation", -90}},
            -90,
            MAIN,
            report(-90)},
        Row{"pub_main_pick_preparing",
            Video::PubMain,
            true,
            -90,
            P::CONTROLLER_SUCCESS_CHANGE_CAMERA,
            {{"cam", CAMERA}, {"chat_mode", 0}},
            90,
            MAIN,
            report(90),
            true},
        Row{"pub_main_pick_in_two_shot_ignored",
            Video::PubMain,
            true,
            -90,
            P::CONTROLLER_SUCCESS_CHANGE_CAMERA,
            {{"cam", CAMERA}, {"chat_mode", 4}},
            -90,
            {},
            {}},
        Row{"pub_main_rotate_button",
            Video::PubMain,
            true,
            -90,
            P::VIEW_ROTATE_MAIN_VIDEO,
            {},
            0,
            MAIN,
            report(0)},
        Row{"pub_main_to_landscape_camera_1", Video::PubMain, true, -90,
            P::VIEW_GET_ORIENTATION_TO_MAIN_VIDEO, withIndex(kToLandscape, 1), 0, MAIN, report(0)},
        Row{"pub_main_to_landscape_camera_0", Video::PubMain, true, -90,
            P::VIEW_GET_ORIENTATION_TO_MAIN_VIDEO, withIndex(kToLandscape, 0), -180, MAIN,
            report(-180)},
        Row{"pub_main_to_landscape_camera_2", Video::PubMain, true, -90,
            P::VIEW_GET_ORIENTATION_TO_MAIN_VIDEO, withIndex(kToLandscape, 2), -90, MAIN,
            report(-90)},
        Row{"pub_main_to_portrait_camera_0", Video::PubMain, true, -180,
            P::VIEW_GET_ORIENTATION_TO_MAIN_VIDEO, withIndex(kToPortrait, 0), -90, MAIN,
            report(-90)},
        Row{"pub_main_to_portrait_camera_1", Video::PubMain, true, 0,
            P::VIEW_GET_ORIENTATION_TO_MAIN_VIDEO, withIndex(kToPortrait, "1"), -90, MAIN,
            report(-90)},
        Row{"pub_main_to_portrait_camera_2", Video::PubMain, true, 0,
            P::VIEW_GET_ORIENTATION_TO_MAIN_VIDEO, withIndex(kToPortrait, 2), 90, MAIN, report(90)},
        Row{"pub_main_same_orientation",
            Video::PubMain,
            true,
            -90,
            P::VIEW_GET_ORIENTATION_TO_MAIN_VIDEO,
            {{"before_orientation", "portrait"},
             {"after_orientation", "portrait"},
             {"cam_index", 1}},
            -90,
            {},
            {}},
        Row{"pub_main_undetermined_orientation",
            Video::PubMain,
            true,
            -90,
            P::VIEW_GET_ORIENTATION_TO_MAIN_VIDEO,
            {{"before_orientation", "unknown"},
             {"after_orientation", "landscape"},
             {"cam_index", 1}},
            -90,
            {},
            {}},
        Row{"pub_main_partner_info",
            Video::PubMain,
            false,
            -90,
            P::CONTROLLER_CHANGE_VIDEO_STATUS_MAIN,
            {{"rotation", 90}, {"cam_width", 480}, {"cam_height", 640}},
            90,
            {},
            {}},
        Row{"pub_main_attach_stream",
            Video::PubMain,
            true,
            -90,
            P::CONTROLLER_ATTACH_STREAM_TO_MAIN_VIDEO,
            {{"stream", STREAM}},
            -90,
            {},
            {},
            true},
        Row{"pub_main_end_of_chat",
            Video::PubMain,
            true,
            -90,
            P::VIEW_REQUEST_END_CHAT,
            {{"reason", 14}},
            -90,
            {},
            {},
            false},
        // The performer's sub video.
        Row{"pub_sub_two_shot_start_keeps_own_turn",
            Video::PubSub,
            false,
            -90,
            P::CONTROLLER_ATTACH_CAMERA_TO_SUB_VIDEO,
            {{"cam", CAMERA}, {"rotation", 0}},
            0,
            {},
            {},
            true},
        Row{"pub_sub_two_shot_start_without_rotation",
            Video::PubSub,
            false,
            -90,
            P::CONTROLLER_ATTACH_CAMERA_TO_SUB_VIDEO,
            {{"cam", CAMERA}},
            -90,
            {},
            {},
            true},
        Row{"pub_sub_pick_in_two_shot",
            Video::PubSub,
            true,
            -90,
            P::CONTROLLER_SUCCESS_CHANGE_CAMERA,
            {{"cam", CAMERA}, {"chat_mode", 5}},
            90,
            SUB,
            report(90)},
        Row{"pub_sub_pick_preparing_ignored",
            Video::PubSub,
            true,
            -90,
            P::CONTROLLER_SUCCESS_CHANGE_CAMERA,
            {{"cam", CAMERA}, {"chat_mode", 0}},
            -90,
            {},
            {}},
        Row{"pub_sub_rotate_button",
            Video::PubSub,
            true,
            180,
            P::VIEW_ROTATE_SUB_VIDEO,
            {},
            -90,
            SUB,
            report(-90)},
        Row{"pub_sub_default_rotation",
            Video::PubSub,
            true,
            0,
            P::CONTROLLER_SET_ROTATE_SUB,
            {{"rotation", -90}},
            -90,
            SUB,
            report(-90)},
        Row{"pub_sub_orientation", Video::PubSub, true, -90, P::VIEW_GET_ORIENTATION_TO_SUB_VIDEO,
            withIndex(kToLandscape, 1), 0, SUB, report(0)},
        // The viewer's main video never reports.
        Row{"aud_main_attach_stream",
            Video::AudMain,
            false,
            0,
            A::CONTROLLER_ATTACH_STREAM_TO_MAIN_VIDEO,
            {{"stream", STREAM}},
            0,
            {},
            {},
            true},
        Row{"aud_main_rotate_partner",
            Video::AudMain,
            false,
            0,
            A::VIEW_CLICK_ROTATE_PARTNER_VIDEO,
            {},
            90,
            {},
            {}},
        Row{"aud_main_partner_info",
            Video::AudMain,
            false,
            90,
            A::CONTROLLER_CHANGE_VIDEO_STATUS_MAIN,
            {{"rotation", -90}, {"cam_width", 480}, {"cam_height", 640}},
            -90,
            {},
            {}},
        // The viewer's sub video.
        Row{"aud_sub_first_pick_of_camera_1",
            Video::AudSub,
            true,
            -90,
            A::CONTROLLER_SUCCESS_CHANGE_CAMERA,
            {{"cam", CAMERA}, {"is_first_change", true}, {"cam_index", 1}},
            -90,
            SUB,
            report(-90)},
        Row{"aud_sub_first_pick_of_camera_1_as_text",
            Video::AudSub,
            true,
            -90,
            A::CONTROLLER_SUCCESS_CHANGE_CAMERA,
            {{"cam", CAMERA}, {"is_first_change", true}, {"cam_index", "1"}},
            -90,
            SUB,
            report(-90)},
        Row{"aud_sub_first_pick_of_camera_0",
            Video::AudSub,
            true,
            -90,
            A::CONTROLLER_SUCCESS_CHANGE_CAMERA,
            {{"cam", CAMERA}, {"is_first_change", true}, {"cam_index", 0}},
            90,
            SUB,
            report(90)},
        Row{"aud_sub_later_pick_of_camera_1",
            Video::AudSub,
            true,
            -90,
            A::CONTROLLER_SUCCESS_CHANGE_CAMERA,
            {{"cam", CAMERA}, {"is_first_change", false}, {"cam_index", 1}},
            90,
            SUB,
            report(90)},
        Row{"aud_sub_camera_off",
            Video::AudSub,
            true,
            90,
            A::CONTROLLER_SUCCESS_CHANGE_CAMERA,
            {{"is_first_change", false}, {"cam_index", -1}},
            -90,
            SUB,
            report(-90, 0, 0),
            false},
        Row{"aud_sub_refresh_attach_keeps_turn",
            Video::AudSub,
            false,
            -90,
            A::CONTROLLER_ATTACH_CAMERA_TO_SUB_VIDEO,
            {{"cam", CAMERA}, {"rotation", 0}},
            -90,
            {},
            {},
            true},
        Row{"aud_sub_rotate_own",
            Video::AudSub,
            true,
            -90,
            A::VIEW_CLICK_ROTATE_MY_VIDEO,
            {},
            0,
            SUB,
            report(0)},
        Row{"aud_sub_default_rotation",
            Video::AudSub,
            true,
            0,
            A::CONTROLLER_SET_ROTATE_SUB,
            {{"rotation", -90}},
            -90,
            SUB,
            report(-90)},
        Row{"aud_sub_orientation", Video::AudSub, true, -90, A::VIEW_GET_ORIENTATION_TO_SUB_VIDEO,
            withIndex(kToPortrait, 0), 0, SUB, report(0)},
        Row{"aud_sub_end_of_chat",
            Video::AudSub,
            true,
            -90,
            A::VIEW_REQUEST_END_CHAT,
            {},
            -90,
            {},
            {},
            false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_P(MediatorTable, TurnsShowsAndReports) {
    const Row& row = GetParam();
    make(row.video);
    if (row.withCamera) {
        // These direct calls on the view must not report: the recorder has been counting since
        // make(), and the row allows one report or none for the whole test.
        view_->attachCamera(&camera_);
    } else {
        view_->attachNetStream(&stream_);
    }
    view_->rotateVideo(row.startRotation);
    send(row.notification, row.body);
    EXPECT_EQ(view_->rotate(), row.rotation);
    if (row.reportName.isEmpty()) {
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(recorder_->reports.empty()) << recorder_->reports.front().first.toStdString();
    } else {
        // Exactly one, so a turn that reported twice would fail as well.
        ASSERT_EQ(recorder_->reports.size(), 1u);
        EXPECT_EQ(recorder_->reports[0].first, row.reportName);
        EXPECT_EQ(recorder_->reports[0].second, row.reportBody);
    }
    if (row.pictureVisible) {
        // The picture has a visibility of its own: make() does not show the view, and still some
        // rows expect the picture to be visible.
        EXPECT_EQ(view_->vid()->isVisible(), *row.pictureVisible);
    }
}

// Which notifications show and which hide each view.
struct VisibilityRow {
    const char* label;
    Video video;
    QString notification;
    // The state expected afterwards; the test also derives its starting state from it.
    bool shown;
};

void PrintTo(const VisibilityRow& r, std::ostream* os) {
    *os << r.label;
}

// A class of its own, because a parameterized gtest fixture has one parameter type and this table
// uses VisibilityRow.
class VisibilityTable : public VideoViewFixture,
                        public ::testing::WithParamInterface<VisibilityRow> {};

// Peeping shows the viewer's main video and hides the sub video; a two-shot shows both. On the
// performer's side the sub video goes at the start of waiting and comes back with either kind of
// two-shot.
INSTANTIATE_TEST_SUITE_P(
    Notifications, VisibilityTable,
    ::testing::Values(
        VisibilityRow{"pub_main_prepare_mode", Video::PubMain, P::VIEW_SET_PREPARE_MODE, true},
        VisibilityRow{"pub_sub_start_wait", Video::PubSub, P::MODEL_GET_START_WAIT, false},
        VisibilityRow{"pub_sub_two_shot", Video::PubSub, P::MODEL_GET_MOVE_TWO_SHOT, true},
        VisibilityRow{"pub_sub_premium", Video::PubSub, P::MODEL_GET_MOVE_PREMIUM_TWO_SHOT, true},
        VisibilityRow{"aud_main_peep", Video::AudMain, A::VIEW_SET_PEEP_MODE, true},
        VisibilityRow{"aud_main_two_shot", Video::AudMain, A::VIEW_SET_TWO_SHOT_MODE, true},
        VisibilityRow{"aud_main_own_move", Video::AudMain, A::MODEL_GET_MY_MOVE_TWO_SHOT, true},
        VisibilityRow{"aud_sub_two_shot", Video::AudSub, A::VIEW_SET_TWO_SHOT_MODE, true},
        VisibilityRow{"aud_sub_peep", Video::AudSub, A::VIEW_SET_PEEP_MODE, false},
        VisibilityRow{"aud_sub_own_move", Video::AudSub, A::MODEL_GET_MY_MOVE_TWO_SHOT, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_P(VisibilityTable, SetsTheViewsVisibility) {
    const VisibilityRow& row = GetParam();
    make(row.video);
    // Starts from the opposite state, so a notification that had no effect would fail the row.
    view_->setVisible(!row.shown);
    send(row.notification);
    EXPECT_EQ(view_->isVisibleTo(nullptr), row.shown);
}

// The partner's report comes from the network: an unusable value leaves what the box has.
TEST_F(VideoViewFixture, PartnerInfoWithUnusableValuesChangesNothing) {
    make(Video::PubMain);
    view_->attachNetStream(&stream_);
    // Gives the box usable values to hold on to: 480 x 640 at 90 degrees.
    view_->setVideoSize(480, 640);
    view_->rotateVideo(90);
    // The bodies cover a turn that is not a quarter turn, zero, NaN, negative and infinite sizes,
    // text that is no number, and missing keys. They are sent one after another to the same view,
    // so a value wrongly accepted shows up in the checks right after it.
    const std::vector<QVariantMap> bodies = {
        {{"rotation", 45}, {"cam_width", 0}, {"cam_height", 0}},
        {{"rotation", kNaN}, {"cam_width", kNaN}, {"cam_height", 640}},
        {{"rotation", "ninety"}, {"cam_width", -480}, {"cam_height", 640}},
        {{"rotation", std::numeric_limits<double>::infinity()},
         {"cam_width", std::numeric_limits<double>::infinity()}},
        {}};
    for (const QVariantMap& body : bodies) {
        send(P::CONTROLLER_CHANGE_VIDEO_STATUS_MAIN, body);
        EXPECT_EQ(view_->rotate(), 90);
        EXPECT_EQ(view_->sourceWidth(), 480);
        EXPECT_EQ(view_->sourceHeight(), 640);
    }
    // Lets the event loop run before the geometry is read.
    QTest::qWait(5);
    // Turned by 90 degrees, 480 x 640 covers 640 x 480, and fitting 640 to the box's 720 gives a
    // scale of 1.125. The rectangle is the picture before its turn, 480 x 1.125 = 540 by 640 x
    // 1.125 = 720. It is centred on the origin, hence -270 and -360.
    EXPECT_EQ(view_->vid()->geometry(), QRectF(-270, -360, 540, 720));
    // The partner's own information must not be sent back as a report of this camera.
    EXPECT_TRUE(recorder_->reports.empty());
}

TEST_F(VideoViewFixture, PartnerInfoResizesAndTurnsTheStream) {
    make(Video::AudMain);
    view_->attachNetStream(&stream_);
    // No size is set on the view beforehand, so the geometry can only come from this body. The
    // width is text on purpose: "480" has to count as the number.
    send(A::CONTROLLER_CHANGE_VIDEO_STATUS_MAIN,
         {{"rotation", 90}, {"cam_width", "480"}, {"cam_height", 640}});
    QTest::qWait(5);
    EXPECT_EQ(view_->rotate(), 90);
    // 480 x 640 turned is 640 x 480 wide: fitted to the box's width of 720.
    EXPECT_EQ(view_->vid()->geometry(), QRectF(-270, -360, 540, 720));
}

TEST_F(VideoViewFixture, EveryEndOfChatClearsAgainAndKeepsTheViewShown) {
    make(Video::PubMain);
    view_->show();
    view_->attachCamera(&camera_);
    send(P::VIEW_REQUEST_END_CHAT);
    EXPECT_FALSE(view_->vid()->isVisible());
    // Hiding the picture is not enough: the view must also let go of the camera, which then has no
    // consumer left.
    EXPECT_EQ(view_->cam(), nullptr);
    EXPECT_EQ(camera_.consumers(), 0);
    // A second round with a stream shows that the handler still works after its first use.
    view_->attachNetStream(&stream_);
    send(P::VIEW_REQUEST_END_CHAT);
    EXPECT_FALSE(view_->vid()->isVisible());
    // Only the picture is hidden at the end of a chat; the box around it stays visible.
    EXPECT_TRUE(view_->isVisibleTo(nullptr));
}

TEST_F(VideoViewFixture, LeavesItsCoreOnceWhenTheViewLeavesTheStage) {
    make(Video::AudSub);
    ASSERT_TRUE(core_->hasMediator(Aud_SubVideoViewMediator::NAME));
    view_->leaveStage();
    // The second call must be harmless, as the mediator is already gone from the core by then.
    view_->leaveStage();
    EXPECT_FALSE(core_->hasMediator(Aud_SubVideoViewMediator::NAME));
    // With the mediator registered this would add 90 degrees and send a report. After leaving, the
    // turn stays at 0, and the empty recorder shows that leaving itself reported nothing either.
    send(A::VIEW_CLICK_ROTATE_MY_VIDEO);
    EXPECT_EQ(view_->rotate(), 0);
    EXPECT_TRUE(recorder_->reports.empty());
}

}  // namespace
