/*
 * Checks the small helpers behind the widgets' looks: pixel filtering, colour and opacity
 * animations, deferred calls and skin states. The timed tests run the event loop and wait for a
 * finished signal for up to 2000 ms, far longer than the 30 ms animations, so a slow machine does
 * not fail them.
 */
#include <gtest/gtest.h>

#include <QGraphicsOpacityEffect>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <memory>

#include "platform/ui/ColorAnimation.h"
#include "platform/ui/ColorMatrixFilter.h"
#include "platform/ui/Fade.h"
#include "platform/ui/NextFrame.h"
#include "platform/ui/Skin.h"

namespace {

TEST(ColorMatrixFilterTest, MapsEachPixelThroughItsRowsAndOffsets) {
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(200, 100, 50, 250));
    // Only alpha is scaled: 250 * 0.4 = 100.
    const QRgb pressed = ui::ColorMatrixFilter(ui::ColorMatrixFilter::alphaMatrix(0.4)).apply(image).pixel(0, 0);
    EXPECT_EQ(pressed, qRgba(200, 100, 50, 100));
    // Swap red and blue, brighten green by an offset past the top, which clamps.
    const ui::ColorMatrixFilter::Matrix swap{0, 0, 1, 0, 0,   0, 1, 0, 0, 200,  //
                                             1, 0, 0, 0, 0,   0, 0, 0, 1, 0};
    // Red takes the old blue, 50, and blue the old red, 200; green is 100 + 200 = 300, cut to 255.
    // Alpha is still 250 because the first apply returned a new image and left this one unchanged.
    EXPECT_EQ(ui::ColorMatrixFilter(swap).apply(image).pixel(0, 0), qRgba(50, 255, 200, 250));
}

TEST(ColorAnimationTest, HandsEveryStepToItsTargetAndEndsOnTheLastColour) {
    QColor seen;
    ui::ColorAnimation animation(Qt::black, Qt::white, 30, [&](const QColor& c) { seen = c; });
    QSignalSpy finished(&animation, &QAbstractAnimation::finished);
    animation.start();
    ASSERT_TRUE(finished.wait(2000));
    EXPECT_EQ(seen, QColor(Qt::white));
}

TEST(FadeTest, FadeInLeavesTheWidgetWithoutAnEffect) {
    QWidget widget;
    widget.show();
    auto* fade = new ui::Fade(&widget, 0.0, 1.0, 30);
    QSignalSpy finished(fade, &ui::Fade::finished);
    fade->start();
    EXPECT_NE(widget.graphicsEffect(), nullptr);
    ASSERT_TRUE(finished.wait(2000));
    // A widget at full opacity needs no effect, so the fade takes away the one it installed at its
    // start.
    EXPECT_EQ(widget.graphicsEffect(), nullptr);

    auto* out = new ui::Fade(&widget, 1.0, 0.0, 30);
    QSignalSpy outFinished(out, &ui::Fade::finished);
    out->start();
    ASSERT_TRUE(outFinished.wait(2000));
    // After a fade-out the effect has to stay, at opacity 0; without it the widget would be
    // painted in full again.
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget.graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_DOUBLE_EQ(effect->opacity(), 0.0);
}

TEST(NextFrameTest, RunsAfterTheCurrentEventsAndNotForAGoneContext) {
    int runs = 0;
    auto context = std::make_unique<QObject>();
    ui::NextFrame::call(context.get(), [&] { ++runs; });
    // The call only queues the function; it runs once the event loop does.
    EXPECT_EQ(runs, 0);
    QTest::qWait(20);
    EXPECT_EQ(runs, 1);
    ui::NextFrame::call(context.get(), [&] { ++runs; });
    // The context dies before the event loop gets to the queued function, which is then dropped,
    // so the count stays at 1.
    context.reset();
    QTest::qWait(20);
    EXPECT_EQ(runs, 1);
}

TEST(SkinTest, StatesCarryTheirGroupsAndValues) {
    ui::Skin skin;
    skin.addState({"up", {}, {{"alpha", 1.0}}});
    skin.addState({"disabled", {"disabledStates"}, {{"alpha", 0.5}}});
    // The first state added becomes current without being set.
    EXPECT_EQ(skin.currentState(), "up");
    QSignalSpy changes(&skin, &ui::Skin::stateChanged);
    skin.setCurrentState("disabled");
    skin.setCurrentState("disabled");
    skin.setCurrentState("unknown");
    // Of the three calls only the first changes anything: setting the current state again or
    // naming an unknown one sends no signal and keeps "disabled".
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(skin.isInGroup("disabledStates"));
    EXPECT_DOUBLE_EQ(skin.value("alpha").toReal(), 0.5);
    EXPECT_EQ(skin.value("picture", "fallback").toString(), "fallback");
}

}  // namespace
