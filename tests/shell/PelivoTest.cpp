/*
 * Checks the start of the main window: which pictures it picks, how it scales to the DPI, how the
 * splash gives way to the launch view, and whether the embedded fonts resolve. The picture and
 * letterbox checks call static functions, while the window tests build a real Pelivo on a fake
 * runtime and clock. In those, the DPI is set before the window is built, and the gateway goes in
 * between construction and the first turn of the event loop. The DPI scale and Application are
 * global, so the fixture resets them before and after a test.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include "RecordingCoreGateway.h"
#include "platform/runtime/FakeClock.h"
#include "platform/ui/Scale.h"
#include "platform/ui/ViewNavigator.h"
#include "shell/Application.h"
#include "shell/ApplicationView.h"
#include "shell/EmbeddedFonts.h"
#include "shell/Pelivo.h"
#include "shell/SplashScreenView.h"
#include "support/FakeRuntime.h"
#include "support/QtPrinters.h"
#include "support/ScreenShot.h"

using shell::ApplicationView;
using shell::Pelivo;
using shell::SplashScreenView;

namespace {

// One DPI with both pictures expected for it, since the two switch at different values.
struct PictureCase {
    int dpi;
    QString splash;
    QString logo;
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.dpi << "dpi";
}

class PicturesByDpi : public testing::TestWithParam<PictureCase> {};

// The splash switches at 200 dpi, the launch logo at 250.
TEST_P(PicturesByDpi, PickThe320Or640DpiVersion) {
    // From 200 to 249 dpi the two differ: the splash is already the 640 version while the logo is
    // still the 320 one.
    EXPECT_EQ(SplashScreenView::pictureFor(GetParam().dpi), GetParam().splash);
    EXPECT_EQ(ApplicationView::logoFor(GetParam().dpi), GetParam().logo);
}

const QString S320 = ":/shell/splash_320.svg";
const QString S640 = ":/shell/splash_640.svg";
const QString L320 = ":/shell/logo_320.svg";
const QString L640 = ":/shell/logo_640.svg";

// Each threshold is tested with the value just below it and the value itself, 199 and 200, then
// 249 and 250, so a comparison off by one fails.
INSTANTIATE_TEST_SUITE_P(Thresholds, PicturesByDpi,
                         testing::Values(PictureCase{160, S320, L320}, PictureCase{199, S320, L320},
                                         PictureCase{200, S640, L320}, PictureCase{249, S640, L320},
                                         PictureCase{250, S640, L640},
                                         PictureCase{320, S640, L640}));

// The picture takes the smaller of the two scale factors and the rest is split evenly. For 360 x
// 640 in 720 x 640 the factors are 2 and 1, so it keeps its size and moves right by (720 - 360) /
// 2 = 180. In 360 x 1280 it moves down by (1280 - 640) / 2 = 320.
TEST(SplashScreenView, LetterboxKeepsTheWholePictureCentred) {
    EXPECT_EQ(SplashScreenView::letterbox({360, 640}, QRect(0, 0, 720, 640)),
              QRect(180, 0, 360, 640));
    EXPECT_EQ(SplashScreenView::letterbox({360, 640}, QRect(0, 0, 360, 1280)),
              QRect(0, 320, 360, 640));
}

class PelivoTest : public testing::Test {
protected:
    void SetUp() override {
        shell::Application::getInstance()->reset();
        ui::Scale::setRuntimeDpi(ui::Scale::APPLICATION_DPI);
    }
    void TearDown() override {
        shell::Application::getInstance()->reset();
        ui::Scale::setRuntimeDpi(ui::Scale::APPLICATION_DPI);
    }
    // Not part of SetUp, because the navigator to expect belongs to the Pelivo window, which a
    // test builds after setting the runtime up.
    void gateway(const ui::ViewNavigator* navigator) {
        shell::Application::getInstance()->setCoreGateway(
            std::make_unique<RecordingCoreGateway>(journal, navigator));
    }

    QStringList journal;
    FakeRuntime runtime;
    runtime::FakeClock clock;
};

TEST_F(PelivoTest, StartsOnTheLaunchViewScaledToTheRuntimeDpiAndLaunchesTheColdQuery) {
    runtime.setDpi(320);
    // Raised before the window exists, as on a cold start, so the invocation has to be kept until
    // the launch view listens.
    runtime.raise({{"boot_mode=01&url=http://127.0.0.1:8080&hash=x"}, "openUrl"});
    Pelivo pelivo(runtime, clock);
    // Has to come before the event loop runs, because the launch happens there and would otherwise
    // bypass the journal.
    gateway(pelivo.navigator());
    pelivo.show();
    EXPECT_EQ(pelivo.size(), QSize(720, 1280));
    EXPECT_EQ(runtime.stageSize(), QSize(720, 1280));
    // No event has been processed since show(), so the splash must still be there; the wait below
    // is what lets it go.
    ASSERT_NE(pelivo.splashScreen(), nullptr);
    EXPECT_TRUE(pelivo.splashScreen()->isVisible());
    EXPECT_EQ(pelivo.splashScreen()->picture(), S640);

    QTest::qWait(10);
    EXPECT_EQ(pelivo.splashScreen(), nullptr) << "the splash goes once the launch view is up";
    EXPECT_EQ(pelivo.navigator()->activeView(), pelivo.applicationView());
    EXPECT_EQ(pelivo.applicationView()->logoPicture(), L640);
    EXPECT_EQ(journal, QStringList({"rooms.releaseRuns", "app.closeProcess",
                                    "pub.invoke(boot_mode=01,hash=x,url=http://127.0.0.1:8080)"}));
}

// The window is the 720 x 1280 stage scaled by the runtime DPI: 540 x 960 at the default 240.
TEST_F(PelivoTest, LaunchScreenIsTheStageScaledToEachDpi) {
    for (const auto& [dpi, stage] : {std::pair(160, QSize(360, 640)),
                                     std::pair(240, QSize(540, 960)),
                                     std::pair(320, QSize(720, 1280))}) {
        runtime.setDpi(dpi);
        Pelivo pelivo(runtime, clock);
        gateway(pelivo.navigator());
        pelivo.show();
        // A point inside the logo, at half the width and 45 percent of the height; on the 540 x
        // 960 stage that is (270, 432).
        const QPoint logo(stage.width() / 2, stage.height() * 45 / 100);
        // The splash gives way once the launch view has announced itself, and the view's
        // layout settles a few event-loop turns later; under load that takes a while.
        const auto logoShows = [&](const QImage& image) {
            // The pixel near the corner stands for the background, so a different colour at the
            // logo's place means that something is drawn there. The splash could pass this as
            // well, which is why the loop also waits for it to go.
            return image.pixelColor(logo) != image.pixelColor(5, 5);
        };
        QImage screen = pelivo.grab().toImage();
        // Polls for about 5 seconds at most, 500 turns of 10 ms, and stops as soon as both
        // conditions hold. A new picture is taken after each wait, since an old one would never
        // change.
        for (int i = 0; i < 500 && (pelivo.splashScreen() || !logoShows(screen)); ++i) {
            QTest::qWait(10);
            screen = pelivo.grab().toImage();
        }
        ASSERT_EQ(pelivo.splashScreen(), nullptr) << dpi;
        ASSERT_EQ(screen.size(), stage) << dpi;
        // The logo is 400 units wide on the 720-unit stage, which gives 200, 300 and 400 pixels
        // for the three DPI values.
        const int logoSide = stage.width() * 400 / 720;
        EXPECT_EQ(pelivo.applicationView()->logo()->size(), QSize(logoSide, logoSide)) << dpi;
        EXPECT_TRUE(logoShows(screen)) << "the logo is drawn";
        EXPECT_TRUE(ScreenShot::save(&pelivo, QStringLiteral("launch_%1").arg(dpi)));
        // The next round builds a new window, so Application must not carry over state from this
        // one.
        shell::Application::getInstance()->reset();
    }
}

// The two family names stand for one embedded face. QFont keeps the name that was asked for, so
// QFontInfo is used to see which face it resolves to. Registration has to come first, because it
// supplies the name to compare with.
TEST(EmbeddedFonts, BothFamiliesResolveToTheJapaneseFace) {
    const QString face = shell::EmbeddedFonts::registerFamilies();
    ASSERT_FALSE(face.isEmpty()) << "the build embeds the face";
    for (const QString& family :
         {shell::EmbeddedFonts::EMBOLDENED, shell::EmbeddedFonts::UN_EMBOLDENED}) {
        const QFont font(family);
        EXPECT_EQ(QFontInfo(font).family(), face) << family.toStdString();
        // Makes sure the face has a glyph for a character that the launch message uses.
        EXPECT_TRUE(QFontMetrics(font).inFont(QChar(u'起')));
    }
}

}  // namespace
