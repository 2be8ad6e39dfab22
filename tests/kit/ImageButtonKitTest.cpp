/*
 * Sends simulated mouse events to the image buttons, toggles and radio buttons, and checks the
 * signals, the shown picture and the skin state after each step. The events go straight to the
 * widget in its own coordinates, so a press can be released at a point outside it. Distinct
 * pictures are assigned to the different states, which lets a comparison of sources tell which
 * state is being shown. Signal recorders are attached once a control is set up, so they hold what
 * the simulated input caused. Several tests also save a rendering to be looked at.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "ScreenShots.h"
#include "aud/view/component/subview/Aud_ImageButton.h"
#include "platform/ui/Scale.h"
#include "pub/view/component/subview/Pub_ImageButton.h"
#include "pub/view/component/subview/Pub_ImageRaidoButton.h"
#include "pub/view/component/subview/Pub_ImageToggleButton.h"
#include "room/view/RoomImages.h"

namespace {

// These constants are built during static initialisation, before a test runs, so RoomImages::pub
// has to work without a running application.
const ui::ImageSource kEnd = RoomImages::pub(QStringLiteral("btn_end"));
const ui::ImageSource kCancel = RoomImages::pub(QStringLiteral("btn_cancel"));
const ui::ImageSource kOk = RoomImages::pub(QStringLiteral("btn_ok"));
const ui::ImageSource kClose = RoomImages::pub(QStringLiteral("close_btn"));

// Records the pointer events of a control in the order they came.
struct PointerLog {
    QStringList events;
    // The lambdas hold this and stay connected as long as the control lives. The log must
    // therefore not be copied or moved, and the control must emit nothing after the log is gone.
    explicit PointerLog(ui::PointerArea* c) {
        QObject::connect(c, &ui::PointerArea::pointerOver, [this] { events << "over"; });
        QObject::connect(c, &ui::PointerArea::pointerDown, [this] { events << "down"; });
        QObject::connect(c, &ui::PointerArea::pointerUp, [this] { events << "up"; });
        QObject::connect(c, &ui::PointerArea::pointerOut, [this] { events << "out"; });
        QObject::connect(c, &ui::PointerArea::clicked, [this] { events << "click"; });
    }
};

// QRect's centre rounds down for even sizes: a 300 by 96 button gives (149, 47), a 72 by 72 one
// (35, 35).
QPoint centre(QWidget* w) { return w->rect().center(); }
// A widget's own rectangle starts at (0, 0), so a point with negative coordinates lies outside it
// whatever its size.
const QPoint kAway(-40, -40);

TEST(ImageButtonTest, TapGoesOverDownUpClickAndDimsOnlyWhilePressed) {
    Pub_ImageButton button;
    button.setSource(kEnd);
    button.show();
    PointerLog log(&button);
    EXPECT_EQ(button.skin().currentState(), "ready");
    // The test sets no size, so this one comes with the picture.
    EXPECT_EQ(button.size(), QSize(300, 96));

    QTest::mousePress(&button, Qt::LeftButton, {}, centre(&button));
    // No separate down picture was set, so the press shows as the dimming filter while the source
    // stays the same.
    EXPECT_TRUE(button.isFilterOn());
    EXPECT_EQ(button.source(), kEnd);
    EXPECT_TRUE(saveScreen(&button, QStringLiteral("kit_push_pressed")));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, centre(&button));
    EXPECT_FALSE(button.isFilterOn());
    // No mouse move was sent, so the press itself brings the "over" ahead of the "down".
    EXPECT_EQ(log.events, QStringList({"over", "down", "up", "click"}));
    EXPECT_TRUE(saveScreen(&button, QStringLiteral("kit_push_up")));
}

TEST(ImageButtonTest, PressSlidingOffReturnsToUpWithoutClick) {
    Pub_ImageButton button;
    button.setSource(kEnd);
    // The down picture has to be set after the source, because setSource overwrites it.
    button.setSourceDown(kCancel);
    button.show();
    PointerLog log(&button);

    QTest::mousePress(&button, Qt::LeftButton, {}, centre(&button));
    EXPECT_EQ(button.source(), kCancel);
    // Leaving with the button held brings back the normal picture at once, without waiting for the
    // release.
    QTest::mouseMove(&button, kAway);
    EXPECT_EQ(button.source(), kEnd);
    EXPECT_FALSE(button.isFilterOn());
    QTest::mouseRelease(&button, Qt::LeftButton, {}, kAway);
    // The release after sliding off adds neither "up" nor "click"; the log ends with "out".
    EXPECT_EQ(log.events, QStringList({"over", "down", "out"}));
}

// Qt hands the release to the pressed widget wherever it lands.
TEST(ImageButtonTest, ReleaseOutsideIsNoClick) {
    Aud_ImageButton button;
    button.setSource(kEnd);
    button.show();
    QSignalSpy clicks(&button, &ui::PointerArea::clicked);
    // Unlike the slide-off test, no mouse move tells the button that the pointer left, so the
    // position of the release alone has to rule out the click.
    QTest::mousePress(&button, Qt::LeftButton, {}, centre(&button));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, kAway);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(button.isFilterOn());
}

TEST(ImageButtonTest, SourceReplacesDownAndDisablePicturesButNotTheOtherWayRound) {
    Pub_ImageButton button;
    button.setSourceDown(kCancel);
    button.setSourceDisable(kOk);
    button.setSource(kEnd);
    // setSource came last and replaced both special pictures, so a caller who wants them sets the
    // source first.
    EXPECT_EQ(button.sourceDown(), kEnd);
    EXPECT_EQ(button.sourceDisable(), kEnd);

    // Set after the source, the disabled picture holds: disabling shows kOk and enabling brings
    // kEnd back.
    button.setSourceDisable(kOk);
    button.setEnabled(false);
    EXPECT_EQ(button.source(), kOk);
    button.setEnabled(true);
    EXPECT_EQ(button.source(), kEnd);
}

TEST(ImageButtonTest, DisabledButtonIsDrawnAtHalfAndTakesNoTouch) {
    Pub_ImageButton button;
    button.setSource(kEnd);
    button.show();
    button.setEnabled(false);
    EXPECT_EQ(button.skin().currentState(), "disabled");
    EXPECT_DOUBLE_EQ(button.skin().alpha(), 0.5);
    EXPECT_TRUE(saveScreen(&button, QStringLiteral("kit_push_disabled")));
    // Attached after the button was disabled, so an empty log means that the click produced no
    // event at all, not even "over".
    PointerLog log(&button);
    QTest::mouseClick(&button, Qt::LeftButton, {}, centre(&button));
    EXPECT_TRUE(log.events.isEmpty());
    button.setEnabled(true);
    EXPECT_EQ(button.skin().currentState(), "ready");
}

TEST(ImageButtonTest, ButtonWithoutPictureIgnoresEnabledAndMissingPictureIsInvalid) {
    Pub_ImageButton empty;
    empty.setEnabled(false);
    empty.setEnabled(true);
    // With no picture set, switching enabled off and on must leave the source null.
    EXPECT_TRUE(empty.source().isNull());

    Pub_ImageButton broken;
    // A name without a picture behind it puts the skin into its own "invalid" state instead of
    // "ready".
    broken.setSource(RoomImages::pub(QStringLiteral("no_such_picture")));
    EXPECT_EQ(broken.skin().currentState(), "invalid");
}

// The translucent discs (the frame's close button, the camera and mosaic buttons) take a tap
// anywhere on the disc, as a finger lands, not only on the glyph's strokes; their transparent
// corners are not the button. At 240 dpi, where a 96-unit disc is 72 px wide.
TEST(ImageButtonTest, ATapAnywhereOnTheDiscIsTheButtonsAndItsCornersAreNot) {
    // The destructor restores the application's dpi even when a fatal assertion leaves the test
    // early, so later tests keep their scale.
    struct Dpi240 {
        Dpi240() { ui::Scale::setRuntimeDpi(240); }
        ~Dpi240() { ui::Scale::setRuntimeDpi(ui::Scale::APPLICATION_DPI); }
    } dpi;
    struct Picture {
        const char* name;
        ui::ImageSource source;
    };
    const QList<Picture> pictures{
        {"pub close_btn", kClose},
        {"aud close_btn", RoomImages::aud(QStringLiteral("close_btn"))},
        {"btn_cam_setting", RoomImages::pub(QStringLiteral("btn_cam_setting"))},
        {"no_mosaic", RoomImages::pub(QStringLiteral("no_mosaic"))},
    };
    // Distances from the centre in pixels, in eight directions.
    const QList<int> onTheDisc{0, 8, 15, 18, 24, 30};
    // The nearest of these, (6, 6), is about 41 px from the centre at (35, 35), outside the disc's
    // radius of 36, while the taps on the disc reach out to 30.
    const QList<QPoint> corners{{1, 1}, {70, 1}, {1, 70}, {70, 70}, {6, 6}};
    for (const Picture& picture : pictures) {
        Pub_ImageButton button;
        button.setSource(picture.source);
        button.show();
        // Fatal because the points above are worked out for 72 px and are also used to read pixels
        // from the grabbed picture.
        ASSERT_EQ(button.size(), QSize(72, 72)) << picture.name;
        // Grabbed once before the taps, so the alpha checks look at the button at rest.
        const QImage painted = button.grab().toImage();
        PointerLog log(&button);
        for (int distance : onTheDisc) {
            for (int step = 0; step < 8; ++step) {
                // Steps are 45 degrees apart. At distance 30, step 1 gives an offset of (21, 21)
                // and a tap at (56, 56); distance 0 taps the centre eight times.
                const double angle = step * M_PI / 4;
                const QPoint at = centre(&button) + QPoint(qRound(distance * std::cos(angle)),
                                                           qRound(distance * std::sin(angle)));
                // Without clearing, a click from an earlier tap would satisfy the check for this
                // one.
                log.events.clear();
                QTest::mouseClick(&button, Qt::LeftButton, {}, at);
                EXPECT_TRUE(log.events.contains("click"))
                    << picture.name << " at " << at.x() << "," << at.y();
                // Ties the touch area to what is seen: each tapped point must also be painted. The
                // discs are translucent, so any alpha above zero will do.
                EXPECT_GT(qAlpha(painted.pixel(at)), 0)
                    << picture.name << " not painted at " << at.x() << "," << at.y();
            }
        }
        for (const QPoint& corner : corners) {
            log.events.clear();
            QTest::mouseClick(&button, Qt::LeftButton, {}, corner);
            // Only the click is ruled out here; other pointer events at a corner are not checked.
            EXPECT_FALSE(log.events.contains("click")) << picture.name << " corner " << corner.x();
        }
    }
}

class ToggleTest : public ::testing::Test {
protected:
    void SetUp() override {
        toggle.setSourceUp(kCancel);
        toggle.setSourceSelected(kEnd);
        // Lets whatever the setters queued run before the toggle is shown.
        QCoreApplication::processEvents();
        toggle.show();
    }
    Pub_ImageToggleButton toggle;
};

TEST_F(ToggleTest, FlipsAtTheReleaseBeforeTheClick) {
    std::vector<bool> readAtClick;
    // The selection is read inside the click handler, because a look after the release could not
    // tell whether the flip came before or after the click.
    QObject::connect(&toggle, &ui::PointerArea::clicked, [&] { readAtClick.push_back(toggle.isSelected()); });

    QTest::mousePress(&toggle, Qt::LeftButton, {}, centre(&toggle));
    EXPECT_TRUE(toggle.isFilterOn());
    EXPECT_EQ(toggle.shownSource(), kCancel);  // no down picture: the up one, dimmed
    QTest::mouseRelease(&toggle, Qt::LeftButton, {}, centre(&toggle));
    EXPECT_FALSE(toggle.isFilterOn());
    EXPECT_EQ(toggle.shownSource(), kEnd);
    EXPECT_TRUE(saveScreen(&toggle, QStringLiteral("kit_toggle_selected")));

    QTest::mousePress(&toggle, Qt::LeftButton, {}, centre(&toggle));
    EXPECT_FALSE(toggle.isFilterOn());  // a selected toggle gives no press feedback
    EXPECT_EQ(toggle.shownSource(), kEnd);
    QTest::mouseRelease(&toggle, Qt::LeftButton, {}, centre(&toggle));
    EXPECT_EQ(toggle.shownSource(), kCancel);
    EXPECT_TRUE(saveScreen(&toggle, QStringLiteral("kit_toggle_up")));
    // The first click already sees the toggle selected and the second already sees it cleared.
    EXPECT_EQ(readAtClick, std::vector<bool>({true, false}));
}

// Qt delivers the release to the pressed toggle even away from it: that is no tap.
TEST_F(ToggleTest, ReleaseAwayFromTheToggleNeitherFlipsNorClicks) {
    QSignalSpy clicks(&toggle, &ui::PointerArea::clicked);
    QTest::mousePress(&toggle, Qt::LeftButton, {}, centre(&toggle));
    // No mouse move precedes this release, so its position is the only sign that the pointer left
    // the toggle.
    QTest::mouseRelease(&toggle, Qt::LeftButton, {}, kAway);
    EXPECT_FALSE(toggle.isSelected());
    EXPECT_FALSE(toggle.isFilterOn());
    EXPECT_EQ(toggle.shownSource(), kCancel);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ToggleTest, WritingTheSameSelectionAnnouncesNothing) {
    QSignalSpy changes(&toggle, &room::ImageToggleButton::selectedChanged);
    toggle.setSelected(true);
    toggle.setSelected(true);
    toggle.setSelected(false);
    toggle.setSelected(true);
    // Four writes make three changes: off to on, the repeated on that is silent, on to off, and
    // off to on again.
    EXPECT_EQ(changes.count(), 3);
}

// The microphone buttons have only these two pictures.
TEST_F(ToggleTest, DisabledToggleShowsItsUpPictureSelectedOrNot) {
    for (const bool selected : {false, true}) {
        toggle.setSelected(selected);
        toggle.setEnabled(false);
        // The events are processed after each switch so that a queued picture update is applied
        // before shownSource is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(toggle.shownSource(), kCancel) << selected;
        toggle.setEnabled(true);
        QCoreApplication::processEvents();
        // The picture follows the selection again, so disabling has hidden the selected picture
        // without clearing the selection.
        EXPECT_EQ(toggle.shownSource(), selected ? kEnd : kCancel) << selected;
    }
}

TEST(ImageRadioButtonTest, TapSelectsWithinTheGroupAndReportsOnlyUserChanges) {
    // Declared before the buttons, so it is destroyed after them and the pointer they were given
    // stays valid for their lifetime.
    ui::RadioGroup group;
    Pub_ImageRaidoButton a, b;
    for (auto [button, value] : {std::pair(&a, "auto"), std::pair(&b, "portrait")}) {
        button->setSourceUp(kCancel);
        button->setSourceSelected(kEnd);
        button->setGroup(&group, QString::fromLatin1(value));
        button->show();
    }
    QSignalSpy changes(&group, &ui::RadioGroup::change);
    // Selecting by value from code finds the button registered with "auto" but emits no change
    // signal.
    group.setSelectedValue(QStringLiteral("auto"));
    EXPECT_TRUE(a.isSelected());
    EXPECT_EQ(changes.count(), 0);

    QTest::mouseClick(&b, Qt::LeftButton, {}, centre(&b));
    EXPECT_TRUE(b.isSelected());
    EXPECT_FALSE(a.isSelected());
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toString(), "portrait");
    // The pointer still rests on the button after the click, hence the combined state.
    EXPECT_EQ(b.skin().currentState(), "overAndSelected");
    EXPECT_EQ(b.shownSource(), kEnd);
    EXPECT_EQ(a.shownSource(), kCancel);

    // A tap on the radio button already selected is no change, so the count stays at 1.
    QTest::mouseClick(&b, Qt::LeftButton, {}, centre(&b));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(saveScreen(&b, QStringLiteral("kit_radio_selected")));
}

TEST(ImageRadioButtonTest, OnlyAnUpPictureShowsInEveryState) {
    Pub_ImageRaidoButton button;
    button.setSourceUp(kOk);
    button.show();
    button.setSelected(true);
    // With no selected picture set, the up picture stands in for it.
    EXPECT_EQ(button.shownSource(), kOk);
    EXPECT_TRUE(button.skin().isInGroup(QStringLiteral("selectedStates")));
    button.setEnabled(false);
    EXPECT_EQ(button.skin().currentState(), "disabledAndSelected");
    // The disabled state keeps the selection in its name but lies outside the selectedStates
    // group, so the group alone cannot tell whether a disabled button is selected.
    EXPECT_FALSE(button.skin().isInGroup(QStringLiteral("selectedStates")));
    EXPECT_EQ(button.shownSource(), kOk);
    EXPECT_DOUBLE_EQ(button.skin().alpha(), 0.5);
    EXPECT_TRUE(saveScreen(&button, QStringLiteral("kit_radio_disabled")));
}

}  // namespace
