/*
 * Checks the popup that chooses between automatic, portrait and landscape display, in its
 * publisher and viewer forms. Opening the group only reads the fake runtime's auto-orient flag and
 * orientation to preselect a button; tapping a button writes them back, and the navigator's size
 * follows the stage. The choice lives in the runtime and not in the group, so a later popup shows
 * it again.
 */
#include "DeviceWidgetFixture.h"
#include "aud/view/component/subview/Aud_VideoDirectionSettingGroup.h"
#include <QSignalSpy>

#include "platform/ui/RadioGroup.h"
#include "pub/view/component/subview/Pub_VideoDirectionSettingGroup.h"
#include "room/view/kit/ImageRadioButton.h"

namespace {

using runtime::ScreenOrientation;
using G = room::VideoDirectionSettingGroup;

class VideoDirection : public DeviceWidgetFixture {
protected:
    G* open(bool publisher) {
        return publisher ? static_cast<G*>(place(new Pub_VideoDirectionSettingGroup))
                         : place(new Aud_VideoDirectionSettingGroup);
    }
    // With no button selected this gives an empty string, which the upside-down case expects.
    QString shown(G* group) const { return group->videoDirectionRadioGroup()->selectedValue().toString(); }
};

// A stage state set before the group opens and the value of the button it should preselect.
struct ShowCase {
    const char* label;
    bool autoOrients;
    ScreenOrientation orientation;
    QString shown;
};

void PrintTo(const ShowCase& c, std::ostream* os) {
    *os << c.label;
}

class VideoDirectionShows : public VideoDirection, public testing::WithParamInterface<ShowCase> {};

TEST_P(VideoDirectionShows, TheStagesStateWithoutApplyingIt) {
    for (const bool publisher : {true, false}) {
        fakeRuntime.setAutoOrients(GetParam().autoOrients);
        fakeRuntime.setScreenOrientation(GetParam().orientation);
        // Counted after the setup, which may turn the stage itself, so a difference later can only
        // come from opening the group.
        const int turns = fakeRuntime.stageTurns();
        G* group = open(publisher);
        EXPECT_EQ(shown(group), GetParam().shown) << publisher;
        EXPECT_EQ(fakeRuntime.autoOrients(), GetParam().autoOrients);
        EXPECT_EQ(fakeRuntime.stageTurns(), turns);
        delete group;
        settle();
        // Back upright, so the second pass starts from the same orientation as the first.
        fakeRuntime.setScreenOrientation(ScreenOrientation::Default);
    }
}

// Auto-orient wins over the orientation, so a stage held sideways still shows AUTO. With it off,
// both sideways orientations share LANDSCAPE, and upside down matches no button.
INSTANTIATE_TEST_SUITE_P(
    Table, VideoDirectionShows,
    testing::Values(ShowCase{"autoHeldSideways", true, ScreenOrientation::RotatedRight, G::AUTO},
                    ShowCase{"autoUpright", true, ScreenOrientation::Default, G::AUTO},
                    ShowCase{"fixedUpright", false, ScreenOrientation::Default, G::PORTRAIT},
                    ShowCase{"fixedLeft", false, ScreenOrientation::RotatedLeft, G::LANDSCAPE},
                    ShowCase{"fixedRight", false, ScreenOrientation::RotatedRight, G::LANDSCAPE},
                    ShowCase{"fixedUpsideDown", false, ScreenOrientation::UpsideDown, QString()}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(VideoDirection, PicksTurnTheStageAndAreReadBackAtTheNextOpening) {
    fakeRuntime.setAutoOrients(true);
    QSignalSpy resized(&fakeRuntime, &runtime::Runtime::stageResized);
    G* group = open(true);
    // Taken while the stage is upright, as the reference for later comparisons: 720 x 1280 units,
    // which landscape transposes.
    const QSize portrait = navigator->size();

    tap(group->button(G::PORTRAIT));
    EXPECT_FALSE(fakeRuntime.autoOrients());
    EXPECT_EQ(fakeRuntime.screenOrientation(), ScreenOrientation::Default);
    EXPECT_EQ(fakeRuntime.stageTurns(), 0) << "already upright: no resize";

    tap(group->button(G::LANDSCAPE));
    EXPECT_EQ(fakeRuntime.screenOrientation(), ScreenOrientation::RotatedLeft);
    EXPECT_EQ(navigator->size(), portrait.transposed()) << "1280 x 720 units";

    tap(group->button(G::AUTO));
    EXPECT_TRUE(fakeRuntime.autoOrients());
    EXPECT_EQ(fakeRuntime.screenOrientation(), ScreenOrientation::RotatedLeft) << "stays until the device turns";
    // With auto-orient on again, it is the device's turn that brings the stage upright and
    // restores the portrait size.
    fakeRuntime.turnDevice(ScreenOrientation::Default);
    EXPECT_EQ(navigator->size(), portrait);

    tap(group->button(G::LANDSCAPE));
    shared::WidgetLife::leaveTree(group);
    delete group;
    settle();
    // Reopened in the viewer's form, which shares no widget with the closed one, so the selection
    // must come from the runtime.
    EXPECT_EQ(shown(open(false)), G::LANDSCAPE) << "the choice outlives the popup";
}

// LANDSCAPE means RotatedLeft even when the stage is already sideways. Going from right to left
// keeps the width and height, so no stage turn is counted.
TEST_F(VideoDirection, LandscapeWhileTurnedRightTurnsToTheLeftWithoutResize) {
    fakeRuntime.setAutoOrients(true);
    fakeRuntime.turnDevice(ScreenOrientation::RotatedRight);
    const int turns = fakeRuntime.stageTurns();
    G* group = open(false);
    tap(group->button(G::LANDSCAPE));
    EXPECT_FALSE(fakeRuntime.autoOrients());
    EXPECT_EQ(fakeRuntime.screenOrientation(), ScreenOrientation::RotatedLeft);
    EXPECT_EQ(fakeRuntime.stageTurns(), turns);
}

// An orientation without a button leaves all three unselected, and a pick must still take effect
// from there.
TEST_F(VideoDirection, UpsideDownShowsNoChoiceAndAnyPickApplies) {
    fakeRuntime.setScreenOrientation(ScreenOrientation::UpsideDown);
    G* group = open(true);
    for (const QString& value : {G::AUTO, G::PORTRAIT, G::LANDSCAPE}) {
        EXPECT_FALSE(group->button(value)->isSelected());
    }
    tap(group->button(G::PORTRAIT));
    EXPECT_EQ(fakeRuntime.screenOrientation(), ScreenOrientation::Default);
}

}  // namespace
