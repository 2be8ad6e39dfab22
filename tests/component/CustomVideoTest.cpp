/*
 * Drives a CustomVideo box with a scripted camera and an RTMP stream and checks its geometry, its
 * attach and permission rules, and the pixels it paints. Camera frames pass through a converter
 * thread to the box; stream pictures are either put straight into the stream player's sink or
 * encoded, signalled as received video and decoded. The fit and the arrival of pictures depend on
 * the event loop, so the tests change something, let the loop run through settle or a timed wait,
 * and then look. Attaching takes effect only after initialize, so most tests begin with it and a
 * layout.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "component/CameraFrameConverter.h"
#include "component/CustomVideo.h"
#include "component/VideoBase.h"
#include "component/VideoSurface.h"
#include "platform/media/ScopedMediaBackend.h"
#include "platform/media/StreamPlayer.h"
#include "platform/media/VideoEncoder.h"
#include "platform/rtmp/NetStream.h"
#include "support/PatternCamera.h"
#include "support/ScreenShot.h"

namespace {

using component::CustomVideo;
using media::PermissionStatus;

// A video box inside a black screen, with a pattern camera and a stream that the test feeds.
class CustomVideoTest : public ::testing::Test {
protected:
    // The permission is fixed through the script before the backend exists, so a derived fixture
    // can start out denied. The camera is made in the body because it needs the permission object
    // that scope_ provides.
    explicit CustomVideoTest(PermissionStatus permission = PermissionStatus::Granted)
        : scope_(scriptWith(permission)) {
        screen_.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::black);
        screen_.setPalette(palette);
        video_ = new CustomVideo(&screen_);
        camera_ = std::make_unique<PatternCamera>(640, 480, permission_());
        QObject::connect(&encoder_, &media::VideoEncoder::encoded, &stream_,
                         [this](const rtmp::MediaFrame& frame) {
                             emit stream_.videoReceived(frame.timestamp, frame.payload);
                         });
    }

    static media::SyntheticMediaBackend::Script scriptWith(PermissionStatus permission) {
        media::SyntheticMediaBackend::Script script;
        script.cameraPermission.initial = permission;
        return script;
    }
    media::DevicePermission& permission_() {
        return scope_.backend().permission(media::DeviceKind::Camera);
    }
    // Changes the answer while the test is running, unlike the script, which sets only the initial
    // state.
    void revokePermission() {
        scope_.synthetic()
            .scriptedPermission(media::DeviceKind::Camera)
            .answerNow(PermissionStatus::Denied);
    }

    // Gives the screen and the box the same size, so box coordinates equal pixel positions in a
    // grab. The closing settle lets the deferred fit run before a test reads the geometry.
    void layOut(int width, int height) {
        screen_.resize(width, height);
        video_->setGeometry(0, 0, width, height);
        settle();
    }
    void settle() { QTest::qWait(5); }
    // Waits until the box holds a picture and its fit has run.
    bool waitForPicture() {
        // Gives up after three seconds and returns false. It returns at once if the box already
        // holds a picture, so it cannot detect the arrival of a second one.
        const bool shown = QTest::qWaitFor([&] { return !video_->vid()->frame().isNull(); }, 3000);
        settle();
        return shown;
    }
    QImage grabScreen(const QString& name) {
        ScreenShot::save(&screen_, name);
        return screen_.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    void feedStream(const QImage& image) {
        // Skips encoding and decoding, so the picture arrives with its exact colours and at its
        // own size, whatever size the box would ask for.
        media::StreamPlayer::of(&stream_)->videoSink().present(image, 0);
    }
    // The stream receives a picture as a publisher sends it, encoded, and decodes it as the
    // box asks.
    void playEncoded(const QImage& picture) {
        const media::VideoEncoder::Settings settings{
            picture.width(), picture.height(), 15, 0, 90, 15};
        // The timestamp advances before the call, so the first picture is at 66 and later ones are
        // 66 ms apart, close to the 15 frames a second in the settings. It is a member so that it
        // keeps rising over several calls.
        encoder_.encode(picture, timestamp_ += 66, settings, false);
    }
    // Waits until the box holds a picture made at its painted size and turned as it is.
    bool waitForPictureMadeAsPainted(int turn) {
        return QTest::qWaitFor(
            [&] {
                // Both conditions are needed: at a turn of 0 a picture made before the fit already
                // has the right turn, and only its size tells it from one made for the box.
                return video_->vid()->frameTurn() == turn && video_->vid()->isFrameAtPaintedSize();
            },
            3000);
    }
    // A 480 x 640 stream in a 360 x 640 box: the picture is 360 x 480, 80 from the top.
    bool showPortraitStream() {
        video_->initialize();
        layOut(360, 640);
        video_->attachNetStream(&stream_);
        video_->setVideoSize(480, 640);
        feedStream(PatternCamera::quadrants(480, 640));
        return waitForPicture();
    }

    // The order of these members matters. The camera refers to a permission owned by the backend
    // in scope_, so scope_ must be destroyed last. The box is a child of screen_ and therefore
    // outlives camera_ and stream_, which are destroyed before it.
    media::ScopedMediaBackend scope_;
    QWidget screen_;
    CustomVideo* video_;
    std::unique_ptr<PatternCamera> camera_;
    rtmp::NetStream stream_{nullptr};
    media::VideoEncoder encoder_;
    quint32 timestamp_ = 0;
};

class CustomVideoWithoutPermission : public CustomVideoTest {
protected:
    CustomVideoWithoutPermission() : CustomVideoTest(PermissionStatus::Denied) {}
};

struct FitCase {
    const char* label;
    QSize source;
    QSize box;
    double rotation;
    // The rectangle before the turn, measured from the centre of the box. For 640 x 480 in 720 x
    // 1280 at 90 degrees, the turned picture is 480 x 640 and may grow by min(720 / 480, 1280 /
    // 640) = 1.5, which gives 960 x 720 starting at (-480, -360).
    QRectF vid;
};

// Lets GoogleTest name a case by its label in failures instead of dumping its bytes. It is found
// by argument lookup, so it must stay in the namespace of the type.
void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.label;
}

class FitTable : public CustomVideoTest, public ::testing::WithParamInterface<FitCase> {};

// Landscape and portrait sources in landscape and portrait boxes, at every quarter turn.
INSTANTIATE_TEST_SUITE_P(
    Sources, FitTable,
    ::testing::Values(
        FitCase{"landscape_in_portrait_0", {640, 480}, {720, 1280}, 0, {-360, -270, 720, 540}},
        FitCase{"landscape_in_portrait_180", {640, 480}, {720, 1280}, 180, {-360, -270, 720, 540}},
        FitCase{
            "landscape_in_portrait_minus90", {640, 480}, {720, 1280}, -90, {-480, -360, 960, 720}},
        FitCase{"landscape_in_portrait_90", {640, 480}, {720, 1280}, 90, {-480, -360, 960, 720}},
        FitCase{"portrait_in_portrait_0", {480, 640}, {720, 1280}, 0, {-360, -480, 720, 960}},
        FitCase{"portrait_in_portrait_90", {480, 640}, {720, 1280}, 90, {-270, -360, 540, 720}},
        FitCase{"portrait_in_landscape_0", {480, 640}, {1280, 720}, 0, {-270, -360, 540, 720}},
        FitCase{
            "portrait_in_landscape_minus90", {480, 640}, {1280, 720}, -90, {-360, -480, 720, 960}},
        FitCase{"landscape_in_landscape_0", {640, 480}, {1280, 720}, 0, {-480, -360, 960, 720}},
        FitCase{"landscape_in_landscape_270", {640, 480}, {1280, 720}, 270, {-360, -270, 720, 540}},
        FitCase{"upscaled_small_stream", {160, 120}, {640, 360}, 0, {-240, -180, 480, 360}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_P(FitTable, FitsTheTurnedPictureCentred) {
    const FitCase& c = GetParam();
    video_->initialize();
    layOut(c.box.width(), c.box.height());
    // The mode is set before attaching, so the box meets the camera at the size of the case and
    // not at the fixture's 640 x 480.
    camera_->setMode(c.source.width(), c.source.height(), 15);
    video_->attachCamera(camera_.get());
    video_->rotateVideo(c.rotation);
    settle();
    EXPECT_EQ(video_->vid()->geometry(), c.vid);
    EXPECT_EQ(video_->base()->origin(), QPointF(c.box.width() / 2.0, c.box.height() / 2.0));
    EXPECT_TRUE(video_->vid()->isVisible());
}

TEST_F(CustomVideoTest, StreamOfUnsetSizeFitsAsTheDefaultSize) {
    video_->initialize();
    layOut(640, 360);
    video_->attachNetStream(&stream_);
    settle();
    // The default 320 x 240 grows by min(640 / 320, 360 / 240) = 1.5 to 480 x 360.
    EXPECT_EQ(video_->vid()->geometry(), QRectF(-240, -180, 480, 360));
    EXPECT_EQ(video_->sourceWidth(), 320);
    EXPECT_EQ(video_->sourceHeight(), 240);
}

TEST_F(CustomVideoTest, RotationIsHeldWithinAHalfTurnEitherWay) {
    struct Step {
        double angle;
        double reads;
    };
    // The order of steps matters, because -1 is no angle but a request for one more quarter turn:
    // after 180 it gives 270, read as -90, and after -90 it gives 0. Whole turns drop out with the
    // sign kept, so -540 reads as -180 and not 180.
    const std::vector<Step> steps = {{270, -90}, {-270, 90}, {360, 0},    {450, 90},
                                     {180, 180}, {-1, -90},  {-1, 0},     {90, 90},
                                     {270, -90}, {-1, 0},    {-540, -180}};
    for (const Step& step : steps) {
        video_->rotateVideo(step.angle);
        EXPECT_EQ(video_->rotate(), step.reads) << "after " << step.angle;
    }
}

TEST_F(CustomVideoTest, TurnReadsBackAtOnceWhileTheFitWaitsForTheNextTurnOfTheLoop) {
    video_->initialize();
    layOut(720, 1280);
    video_->attachCamera(camera_.get());
    settle();
    const QRectF before = video_->vid()->geometry();
    video_->rotateVideo(-90);
    EXPECT_EQ(video_->rotate(), -90);
    // No event has been handled since the turn, so the old rectangle must still stand. Fitting
    // inside rotateVideo would fail here.
    EXPECT_EQ(video_->vid()->geometry(), before);
    settle();
    EXPECT_EQ(video_->vid()->geometry(), QRectF(-480, -360, 960, 720));
}

TEST_F(CustomVideoTest, AttachesBeforeInitializationAreDroppedButSizeAndTurnAreKept) {
    video_->attachCamera(camera_.get());
    video_->attachNetStream(&stream_);
    video_->setVideoSize(480, 640);
    video_->rotateVideo(90);
    EXPECT_EQ(video_->cam(), nullptr);
    // The size set above is remembered but does not read back yet, since neither source was taken.
    EXPECT_EQ(video_->sourceWidth(), 0);
    video_->initialize();
    layOut(720, 1280);
    video_->attachNetStream(&stream_);
    settle();
    EXPECT_EQ(video_->sourceWidth(), 480);
    // Proves that both the size and the turn survived: 480 x 640 turned by 90 is 640 x 480, and
    // 720 / 640 = 1.125 gives 540 x 720 before the turn.
    EXPECT_EQ(video_->vid()->geometry(), QRectF(-270, -360, 540, 720));
}

TEST_F(CustomVideoTest, HeldCameraGovernsSizeWhileAStreamIsShown) {
    video_->initialize();
    layOut(720, 1280);
    EXPECT_EQ(video_->sourceWidth(), 0);
    EXPECT_EQ(video_->sourceHeight(), 0);
    video_->attachCamera(camera_.get());
    EXPECT_EQ(video_->sourceWidth(), 640);
    video_->attachNetStream(&stream_);
    // Stored for later but without effect while the camera is held: the size and the fit below are
    // still those of 640 x 480.
    video_->setVideoSize(100, 100);
    settle();
    EXPECT_EQ(video_->sourceWidth(), 640);
    EXPECT_EQ(video_->sourceHeight(), 480);
    EXPECT_EQ(video_->vid()->geometry(), QRectF(-360, -270, 720, 540));
    EXPECT_EQ(camera_->consumers(), 0) << "the stream took the camera's place on screen";

    // The end-of-chat clearing: nothing shown, and without a camera the stream size reads again.
    video_->attachCamera(nullptr);
    video_->attachNetStream(nullptr);
    EXPECT_FALSE(video_->vid()->isVisible());
    // The 100 is the size set while the camera governed. It reads back even though the stream has
    // been detached too.
    EXPECT_EQ(video_->sourceWidth(), 100);
}

TEST_F(CustomVideoTest, ShowsTheCameraThroughOneShareOfItsCapture) {
    video_->initialize();
    layOut(320, 240);
    video_->attachCamera(camera_.get());
    EXPECT_EQ(camera_->consumers(), 1);
    EXPECT_TRUE(camera_->isActive());
    // Attaching the same camera again must not take a second share. If it did, the single detach
    // below would leave one behind and the capture would go on running.
    video_->attachCamera(camera_.get());
    EXPECT_EQ(camera_->consumers(), 1);
    video_->attachCamera(nullptr);
    EXPECT_EQ(camera_->consumers(), 0);
    EXPECT_FALSE(camera_->isActive());
    EXPECT_FALSE(video_->vid()->isVisible());
}

// Counts this process's threads through Linux's /proc, where each has a directory with its name in
// comm. The kernel cuts names to 15 characters, so a longer name would never match.
int threadsNamed(const QByteArray& name) {
    int count = 0;
    for (const QString& task : QDir(u"/proc/self/task"_qs).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(u"/proc/self/task/%1/comm"_qs.arg(task));
        // A thread may end between the listing and the open; its file then fails to open and it is
        // not counted. The name ends in a newline, hence the trim.
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name) ++count;
    }
    return count;
}

// A box converts camera frames on a thread of its own, which exists only while it shows one.
TEST_F(CustomVideoTest, HasAConverterThreadOnlyWhileItShowsACamera) {
    const auto converters = [] { return threadsNamed("camera-view"); };
    video_->initialize();
    layOut(320, 240);
    video_->attachNetStream(&stream_);
    EXPECT_EQ(converters(), 0) << "a box without a camera";
    video_->attachCamera(camera_.get());
    // Threads start and end on their own time, so the count is polled for up to three seconds
    // instead of being read once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return converters() == 1; }, 3000)) << converters();
    video_->attachCamera(nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return converters() == 0; }, 3000)) << "detached";
    video_->attachCamera(camera_.get());
    EXPECT_TRUE(QTest::qWaitFor([&] { return converters() == 1; }, 3000)) << converters();
    video_->leaveStage();
    EXPECT_TRUE(QTest::qWaitFor([&] { return converters() == 0; }, 3000)) << "off the stage";
}

// The camera's picture is made at the size the box paints it, not the camera's.
TEST_F(CustomVideoTest, MakesTheCameraPictureAtThePaintedSize) {
    screen_.show();
    video_->initialize();
    layOut(360, 640);
    video_->attachCamera(camera_.get());
    // Lets the fit run before the first frame is pushed, so the painted size is known when the
    // conversion is asked for.
    settle();
    camera_->push();
    ASSERT_TRUE(waitForPicture());
    EXPECT_EQ(video_->vid()->frame().size(), QSize(360, 270));
    EXPECT_TRUE(video_->vid()->isFrameAtPaintedSize());
    layOut(180, 320);
    camera_->push();
    // Waits for the new size, 640 x 480 scaled by 180 / 640, and not just for a picture, because
    // the box still holds the earlier one of 360 x 270.
    EXPECT_TRUE(QTest::qWaitFor([&] { return video_->vid()->frame().size() == QSize(180, 135); }, 3000))
        << video_->vid()->frame().width();
}

// The partner's pictures follow the box's size; once the box lets the stream go, they come at
// the stream's own size again.
TEST_F(CustomVideoTest, MakesThePartnersPictureAtThePaintedSize) {
    screen_.show();
    video_->initialize();
    layOut(360, 640);
    video_->attachNetStream(&stream_);
    video_->setVideoSize(640, 480);
    settle();
    playEncoded(PatternCamera::quadrants(640, 480));
    ASSERT_TRUE(waitForPictureMadeAsPainted(0));
    EXPECT_EQ(video_->vid()->frame().size(), QSize(360, 270));
    layOut(180, 320);
    playEncoded(PatternCamera::quadrants(640, 480));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return video_->vid()->frame().size() == QSize(180, 135); }, 3000))
        << video_->vid()->frame().width();
    const media::VideoFrameSink& sink = media::StreamPlayer::of(&stream_)->videoSink();
    video_->attachNetStream(nullptr);
    // Taken after the box has let go, so the frame waited for is one decoded without a box to set
    // its size. The stream's player goes on decoding by itself.
    const qint64 before = sink.frameCount();
    playEncoded(PatternCamera::quadrants(640, 480));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sink.frameCount() > before; }, 3000));
    EXPECT_EQ(sink.lastFrame().size(), QSize(640, 480));
}

TEST_F(CustomVideoTest, EmptySourceSideKeepsThePreviousFit) {
    video_->initialize();
    layOut(640, 360);
    video_->attachNetStream(&stream_);
    settle();
    video_->setVideoSize(0, 0);
    settle();
    // This is still the fit of the default 320 x 240. An empty side gives no scale to compute, so
    // the last good rectangle is left in place.
    EXPECT_EQ(video_->vid()->geometry(), QRectF(-240, -180, 480, 360));
}

TEST_F(CustomVideoWithoutPermission, RefusesACameraItDoesNotHold) {
    video_->initialize();
    layOut(320, 240);
    video_->attachCamera(camera_.get());
    EXPECT_EQ(video_->cam(), nullptr);
    EXPECT_FALSE(video_->vid()->isVisible());
    EXPECT_EQ(video_->sourceWidth(), 0);
    // The refusal must come before any share of the capture is taken, or a denied camera would
    // still be running.
    EXPECT_EQ(camera_->consumers(), 0);
}

TEST_F(CustomVideoTest, RevokedPermissionKeepsTheHeldCameraUntilNoneIsAttached) {
    PatternCamera other(320, 240, permission_());
    video_->initialize();
    layOut(320, 240);
    video_->attachCamera(camera_.get());
    revokePermission();
    video_->attachCamera(&other);
    // A refused attach changes nothing: the box neither takes the new camera nor drops the old
    // one, which stays visible.
    EXPECT_EQ(video_->cam(), camera_.get());
    EXPECT_TRUE(video_->vid()->isVisible());

    // Detaching needs no permission. After it the earlier camera counts as new, so attaching it
    // again meets the denied permission.
    video_->attachCamera(nullptr);
    EXPECT_EQ(video_->cam(), nullptr);
    EXPECT_FALSE(video_->vid()->isVisible());
    video_->attachCamera(camera_.get());
    EXPECT_FALSE(video_->vid()->isVisible()) << "a revoked permission shows no camera again";
}

TEST_F(CustomVideoTest, AnnouncesCreationOnceAndRemovalOnce) {
    QSignalSpy created(video_, &CustomVideo::createComplete);
    QSignalSpy removed(video_, &CustomVideo::removeFromNavigator);
    video_->initialize();
    video_->initialize();
    // QSignalSpy::wait sees only signals sent while it waits, so this also requires createComplete
    // to come from the event loop and not from inside initialize.
    EXPECT_TRUE(created.wait(1000));
    video_->leaveStage();
    video_->leaveStage();
    // Gives a wrongly repeated signal time to arrive before the counts are read.
    settle();
    EXPECT_EQ(created.count(), 1);
    EXPECT_EQ(removed.count(), 1);
}

// What the screen shows: each quadrant of the source where the turn puts it, black bands.
struct PaintCase {
    const char* label;
    double rotation;
    // Quadrant colours expected at the box's upper-left, upper-right, lower-left, lower-right
    // quarters of the picture, and a point of a band.
    QColor upperLeft, upperRight, lowerLeft, lowerRight;
    // At y = 40 the point is above the picture at every turn, as the picture starts at 185 when
    // upright and at 80 after a quarter turn. The matching point below it is checked too.
    QPoint band;
};

void PrintTo(const PaintCase& c, std::ostream* os) {
    *os << c.label;
}

class PaintTable : public CustomVideoTest, public ::testing::WithParamInterface<PaintCase> {};

using P = PatternCamera;
INSTANTIATE_TEST_SUITE_P(
    Turns, PaintTable,
    ::testing::Values(
        PaintCase{
            "rotation_0", 0, P::TOP_LEFT, P::TOP_RIGHT, P::BOTTOM_LEFT, P::BOTTOM_RIGHT, {180, 40}},
        PaintCase{"rotation_minus90",
                  -90,
                  P::TOP_RIGHT,
                  P::BOTTOM_RIGHT,
                  P::TOP_LEFT,
                  P::BOTTOM_LEFT,
                  {180, 40}},
        PaintCase{"rotation_90",
                  90,
                  P::BOTTOM_LEFT,
                  P::TOP_LEFT,
                  P::BOTTOM_RIGHT,
                  P::TOP_RIGHT,
                  {180, 40}},
        PaintCase{"rotation_180",
                  180,
                  P::BOTTOM_RIGHT,
                  P::BOTTOM_LEFT,
                  P::TOP_RIGHT,
                  P::TOP_LEFT,
                  {180, 40}}),
    [](const auto& info) { return std::string(info.param.label); });

// Compares each colour channel with a tolerance of 11, which leaves room for scaling, colour
// conversion and lossy coding while the quadrant colours stay distinct.
bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
           std::abs(a.blue() - b.blue()) < 12;
}

// A 640 x 480 source in a 360 x 640 box: each quadrant where the turn puts it, the bands
// above and below black.
void expectTurnedQuadrants(const QImage& shot, const PaintCase& c) {
    // The picture's box on screen: 360 wide, centred; its height follows the turn.
    const bool quarter = int(c.rotation) % 180 != 0;
    // Upright, 640 x 480 shrinks by 360 / 640 to 360 x 270. After a quarter turn the picture is
    // 480 x 640 and shrinks by 360 / 480 to 360 x 480.
    const int pictureH = quarter ? 480 : 270;
    const int top = (640 - pictureH) / 2;
    // Takes fractions of the picture, not of the box. Quarter points fall in the middle of a
    // quadrant, away from blended edges: upright, (0.25, 0.25) is pixel (90, 252). With a
    // different colour in each corner, a mirrored picture fails as well.
    const auto at = [&](double fx, double fy) {
        return shot.pixelColor(int(360 * fx), top + int(pictureH * fy));
    };
    EXPECT_TRUE(near(at(0.25, 0.25), c.upperLeft)) << at(0.25, 0.25).name().toStdString();
    EXPECT_TRUE(near(at(0.75, 0.25), c.upperRight)) << at(0.75, 0.25).name().toStdString();
    EXPECT_TRUE(near(at(0.25, 0.75), c.lowerLeft)) << at(0.25, 0.75).name().toStdString();
    EXPECT_TRUE(near(at(0.75, 0.75), c.lowerRight)) << at(0.75, 0.75).name().toStdString();
    EXPECT_TRUE(near(shot.pixelColor(c.band), Qt::black));
    EXPECT_TRUE(near(shot.pixelColor(180, 640 - c.band.y()), Qt::black));
}

// The first picture is made before the fit and turned at paint time; the next ones come from
// the conversion already turned. Both paint the same.
TEST_P(PaintTable, PaintsTheCameraTurnedAboutTheCentreNeverMirrored) {
    const PaintCase& c = GetParam();
    video_->initialize();
    layOut(360, 640);
    video_->attachCamera(camera_.get());
    video_->rotateVideo(c.rotation);
    // Pushed without a settle after the turn, so this frame is converted before the fit has run
    // and the turn is left to painting.
    camera_->push();
    ASSERT_TRUE(waitForPicture());
    const QImage first = grabScreen(QStringLiteral("video_camera_%1_first").arg(c.label));
    camera_->push();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The box already holds the first picture, so the wait is for one that carries the
            // turn itself; otherwise the second grab could show the same path again.
            return video_->vid()->frameTurn() == int(c.rotation) &&
                   video_->vid()->isFrameAtPaintedSize();
        },
        3000))
        << video_->vid()->frameTurn();
    const QImage turned = grabScreen(QStringLiteral("video_camera_%1").arg(c.label));
    for (const QImage& shot : {first, turned}) expectTurnedQuadrants(shot, c);
}

// The partner's pictures: one handed in at the stream's own size before the decoder knew the
// box, scaled and turned at paint time; then the decoded ones, made at the painted size and
// already turned. Both paint the same.
TEST_P(PaintTable, PaintsThePartnersPictureMadeAtThePaintedSizeAndTurn) {
    const PaintCase& c = GetParam();
    video_->initialize();
    layOut(360, 640);
    video_->attachNetStream(&stream_);
    video_->setVideoSize(640, 480);
    video_->rotateVideo(c.rotation);
    feedStream(PatternCamera::quadrants(640, 480));
    ASSERT_TRUE(waitForPicture());
    // Makes sure the first grab really tests scaling at paint time, before a decoded picture takes
    // this one's place.
    ASSERT_FALSE(video_->vid()->isFrameAtPaintedSize());
    const QImage first = grabScreen(QStringLiteral("video_stream_%1_first").arg(c.label));
    playEncoded(PatternCamera::quadrants(640, 480));
    ASSERT_TRUE(waitForPictureMadeAsPainted(int(c.rotation))) << video_->vid()->frameTurn();
    const bool quarter = int(c.rotation) % 180 != 0;
    const QSize painted = video_->vid()->paintedSize();
    // The painted size is that of the unturned rectangle, while the frame is already turned. At 90
    // degrees the first is 480 x 360 and the frame is 360 x 480.
    EXPECT_EQ(video_->vid()->frame().size(), quarter ? painted.transposed() : painted);
    const QImage made = grabScreen(QStringLiteral("video_stream_%1").arg(c.label));
    for (const QImage& shot : {first, made}) expectTurnedQuadrants(shot, c);
}

TEST_F(CustomVideoTest, PaintsAPlayedStreamsDecodedPictures) {
    ASSERT_TRUE(showPortraitStream());
    const QImage shot = grabScreen(QStringLiteral("video_stream_portrait"));
    // The picture covers y from 80 to 560, so these two points lie in its upper-left and
    // lower-right quadrants, and y = 10 lies in the band above.
    EXPECT_TRUE(near(shot.pixelColor(90, 120), PatternCamera::TOP_LEFT));
    EXPECT_TRUE(near(shot.pixelColor(270, 520), PatternCamera::BOTTOM_RIGHT));
    EXPECT_TRUE(near(shot.pixelColor(180, 10), Qt::black));
}

// Records the region of each paint a widget gets.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget* widget) { widget->installEventFilter(this); }
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            regions.append(static_cast<QPaintEvent*>(event)->region());
        // The event is passed on, so the watched widget still paints as usual and the spy does not
        // change what it measures.
        return false;
    }
};

// A box showing a picture is opaque, and a new picture in the same place repaints that place
// alone: neither the bands around it nor the widget below are painted again.
TEST_F(CustomVideoTest, ANewPictureRepaintsOnlyItsPlace) {
    screen_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen_));
    ASSERT_TRUE(showPortraitStream());
    component::VideoBase* base = video_->base();
    // The first picture must be painted before the spies are installed, or its full repaint would
    // be recorded with the one under test.
    ASSERT_TRUE(QTest::qWaitFor([&] { return base->paintedFrames() == 1; }, 3000));
    EXPECT_TRUE(base->testAttribute(Qt::WA_OpaquePaintEvent));
    PaintSpy baseSpy(base);
    PaintSpy screenSpy(&screen_);
    media::StreamPlayer::of(&stream_)->videoSink().present(PatternCamera::quadrants(480, 640), 66);
    ASSERT_TRUE(QTest::qWaitFor([&] { return base->paintedFrames() == 2; }, 3000));
    ASSERT_EQ(baseSpy.regions.size(), 1);
    const QRect repainted = baseSpy.regions.first().boundingRect();
    const QRect picture(0, 80, 360, 480);
    EXPECT_TRUE(repainted.contains(picture)) << repainted.y() << " " << repainted.height();
    // One pixel on each side is allowed for rounding the picture's rectangle outwards; a larger
    // region would mean the bands were painted too.
    EXPECT_TRUE(picture.adjusted(-1, -1, 1, 1).contains(repainted))
        << repainted.y() << " " << repainted.height();
    // Holds because the box declares itself opaque: Qt then need not paint the parent underneath
    // before it.
    EXPECT_TRUE(screenSpy.regions.isEmpty());
}

TEST_F(CustomVideoTest, ClearedBoxPaintsNothing) {
    video_->initialize();
    layOut(360, 640);
    video_->attachCamera(camera_.get());
    camera_->push();
    ASSERT_TRUE(waitForPicture());
    video_->attachCamera(nullptr);
    settle();
    const QImage shot = grabScreen(QStringLiteral("video_cleared"));
    // The centre was covered by the picture before the detach, so black here means that the old
    // frame is gone and the screen's background shows.
    EXPECT_TRUE(near(shot.pixelColor(180, 320), Qt::black));
}

// Frames that come while one is being converted wait in one slot: the newest wins.
TEST(CameraFrameConverter, DropsFramesThatComeFasterThanItConvertsInsteadOfQueueing) {
    component::CameraFrameConverter converter;
    QList<QImage> shown;
    QObject::connect(&converter, &component::CameraFrameConverter::converted,
                     [&](const QImage& image, int) { shown.append(image); });
    media::ScopedMediaBackend scope;
    PatternCamera camera(64, 48, scope.backend().permission(media::DeviceKind::Camera));
    QVideoFrame last;
    QObject::connect(&camera, &media::Camera::frameReady, [&](const QVideoFrame& f) {
        last = f;
        converter.convert(f);
    });
    camera.acquire();
    // The loop does not return to the event loop, so the frames arrive in one burst. The first
    // goes into conversion and each later one replaces the one waiting: frames 0 and 9 are shown,
    // and the eight between them count as dropped.
    for (int i = 0; i < 10; ++i) {
        QImage image = PatternCamera::quadrants(64, 48);
        // Marks each frame with its number in one pixel, so the last check can tell which frame
        // won.
        image.setPixelColor(0, 0, QColor(i, i, i));
        camera.push(image);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() == 2; }, 3000));
    // Leaves time for a third picture to turn up, which the wait for exactly two would have
    // missed.
    QTest::qWait(20);
    EXPECT_EQ(shown.size(), 2);
    EXPECT_EQ(converter.droppedFrames(), 8);
    EXPECT_EQ(shown.last().pixelColor(0, 0), QColor(9, 9, 9));
}

}  // namespace
