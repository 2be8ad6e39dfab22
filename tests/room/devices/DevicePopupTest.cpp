/*
 * Opens the device setting popups of both roles through notifications to the cores, then checks
 * where they stand, what they show and how they close. DevicePopups adds helpers for position,
 * orientation and window to the shared fixture. Popups are looked up below the navigator's window,
 * so an empty result means that none is open. Notifications and turns are followed by settle(),
 * which runs the event loop and flushes deferred deletes; checking earlier could see an old layout
 * or a popup that is about to go.
 */
#include <QScrollArea>
#include <QSignalSpy>

#include "DeviceWidgetFixture.h"
#include "aud/view/component/popup/Aud_CamSettingPopup.h"
#include "aud/view/component/subview/Aud_CameraSettingButton.h"
#include "aud/view/component/subview/Aud_MyQualityButton.h"
#include "aud/view/component/subview/Aud_PartnerQualityButton.h"
#include "kit/ScreenShots.h"
#include "platform/media/SoundChannel.h"
#include "platform/ui/PopupLayer.h"
#include "pub/view/component/popup/Pub_CamSettingPopup.h"
#include "pub/view/component/popup/Pub_SoundDeviceSettingPopup.h"
#include "pub/view/component/popup/Pub_VideoSettingDialog.h"
#include "pub/view/component/subview/Pub_CameraList.h"
#include "pub/view/component/subview/Pub_CameraSettingButton.h"
#include "pub/view/component/subview/Pub_CheckSoundButton.h"
#include "pub/view/component/subview/Pub_MicActivityLevelView.h"
#include "room/view/RoomCameraList.h"

namespace {

using C = Pub_AppConst;
using A = Aud_AppConst;
using ui::Scale;

class DevicePopups : public DeviceWidgetFixture {
protected:
    // Measured in the view's coordinates, so the result can be compared with the view's size and
    // with the position of a button whose parent is the view.
    QPoint posIn(QWidget* popup) const { return ui::PopupLayer::positionIn(popup, view()); }
    void turn(runtime::ScreenOrientation orientation) {
        fakeRuntime.setScreenOrientation(orientation);
        settle();
    }
    QWidget* screen() const { return navigator->window(); }
};

TEST_F(DevicePopups, SoundCheckStands84BelowTheTopCentredAfterEveryResize) {
    cores.pub->sendNotification(C::VIEW_SHOW_SOUND_DEVICE_SETTING);
    cores.pub->sendNotification(C::VIEW_SHOW_SOUND_DEVICE_SETTING);
    settle();
    auto popups = screen()->findChildren<Pub_SoundDeviceSettingPopup*>();
    ASSERT_EQ(popups.size(), 1) << "a second request opens no second sound check";
    Pub_SoundDeviceSettingPopup* popup = popups.front();
    // Ends on the first orientation again, so the way back is checked as well. The expected x is
    // computed anew after each turn because the view's width changes, while the distance from the
    // top stays at 84 units.
    for (const auto orientation : {runtime::ScreenOrientation::Default, runtime::ScreenOrientation::RotatedLeft,
                                   runtime::ScreenOrientation::Default}) {
        turn(orientation);
        EXPECT_EQ(posIn(popup), QPoint((view()->width() - popup->width()) / 2, Scale::px(84)));
    }
    cores.pub->sendNotification(C::MODEL_GET_START_WAIT);
    settle();
    EXPECT_TRUE(screen()->findChildren<Pub_SoundDeviceSettingPopup*>().isEmpty());
    // The meter and the speaker button inside the popup have mediators of their own; closing has
    // to remove these along with the popup's.
    EXPECT_EQ(cores.pub->retrieveMediator("Pub_MicActivityLevelViewMediator"), nullptr);
    EXPECT_EQ(cores.pub->retrieveMediator("Pub_CheckSoundButtonMediator"), nullptr);
    EXPECT_EQ(cores.pub->retrieveMediator("Pub_SoundDeviceSettingPopupMediator"), nullptr);
}

// The sequencer's order: the popup first, then the microphone switched on.
TEST_F(DevicePopups, TheSpeakerCheckPlaysOncePerTapToItsEndWhileTheMeterMoves) {
    // Below full volume, so the check on the channel can tell the app's volume from an unscaled
    // one.
    cores.media.backend().setVolume(0.8);
    cores.pub->sendNotification(C::VIEW_SHOW_SOUND_DEVICE_SETTING);
    cores.pubDevices().vo.micGain = 50;
    cores.pub->sendNotification(C::VIEW_CHANGE_MIC_ON_OFF, {{"is_on", true}});
    settle();
    auto* popup = screen()->findChild<Pub_SoundDeviceSettingPopup*>();
    ASSERT_TRUE(popup);
    tap(popup->checkSoundButton());
    tap(popup->checkSoundButton());
    const auto& played = cores.media.synthetic().playedSounds();
    ASSERT_EQ(played.size(), 2) << "two overlapping playbacks";
    EXPECT_TRUE(played.front().toString().endsWith("sound_check.wav"));
    // Taken right after the taps, since a channel is a child of the backend just while its sound
    // plays; the last wait of this test expects none to be left.
    auto channels = cores.media.backend().findChildren<media::SoundChannel*>();
    ASSERT_EQ(channels.size(), 2);
    EXPECT_DOUBLE_EQ(channels.front()->effectiveVolume(), 0.8) << "the app's volume";
    // The meter moves with time, so this keeps running the event loop until the value rises, for
    // up to three seconds.
    QTRY_VERIFY_WITH_TIMEOUT(popup->meter()->maskPercent() > 0, 3000);
    EXPECT_TRUE(saveScreen(screen(), "sound_check"));
    QTRY_VERIFY_WITH_TIMEOUT(cores.media.backend().findChildren<media::SoundChannel*>().isEmpty(), 3000);
}

struct SettingCase {
    const char* label;
    int chatMode;
    bool rotatePartner;
};

void PrintTo(const SettingCase& c, std::ostream* os) {
    *os << c.label;
}

class PubVideoSetting : public DevicePopups, public testing::WithParamInterface<SettingCase> {};

TEST_P(PubVideoSetting, ShowsTheRotatePartnerRowInATwoShotAndFitsTheView) {
    // The mode has to be in the record before the dialog is requested, because the row's
    // visibility is checked against it right after opening.
    cores.pubMe().chatMode = GetParam().chatMode;
    cores.pub->sendNotification(C::VIEW_SHOW_VIDEO_SETTING);
    settle();
    auto* dialog = screen()->findChild<Pub_VideoSettingDialog*>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->rotatePartnerArea()->isVisible(), GetParam().rotatePartner);
    EXPECT_EQ(dialog->title(), "設定");
    EXPECT_EQ(dialog->width(), view()->width());
    EXPECT_EQ(posIn(dialog), QPoint(0, Scale::px(80)));
    EXPECT_LE(dialog->height(), view()->height() - Scale::px(80));
    saveScreen(screen(), QStringLiteral("pub_video_setting_%1").arg(GetParam().label));

    // Turned, the dialog takes the new width at once; rows that no longer fit scroll.
    turn(runtime::ScreenOrientation::RotatedLeft);
    EXPECT_EQ(dialog->width(), view()->width());
    const int rows = dialog->content()->sizeHint().height();
    // The sum is the height the dialog would need: its rows, the part above the scroller and the
    // offset from the top. With pixel values of 700, 90 and 80 it is 870; in a view 720 high the
    // dialog must then be exactly 640 high. If the rows fit, just the bound below applies.
    if (rows + dialog->scroller()->y() + Scale::px(80) > view()->height()) {
        EXPECT_EQ(dialog->height(), view()->height() - Scale::px(80));
    }
    EXPECT_LE(posIn(dialog).y() + dialog->height(), view()->height());
    saveScreen(screen(), QStringLiteral("pub_video_setting_%1_landscape").arg(GetParam().label));
}

INSTANTIATE_TEST_SUITE_P(Table, PubVideoSetting,
                         testing::Values(SettingCase{"preparing", 0, false},
                                         SettingCase{"twoShot", 4, true},
                                         SettingCase{"premium", 5, true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DevicePopups, ViewerVideoSettingShowsTheRecordsQualities) {
    // The two records get different values, so buttons that read each other's record would fail: 3
    // shows as selected, 2 does not.
    cores.audMe().qualitySetting = 3;
    cores.audMe().roomUserHash = "viewer-room";
    cores.performer().qualitySetting = 2;
    cores.aud->sendNotification(A::VIEW_SHOW_VIDEO_SETTING);
    settle();
    auto* mine = screen()->findChild<Aud_MyQualityButton*>();
    auto* partners = screen()->findChild<Aud_PartnerQualityButton*>();
    ASSERT_TRUE(mine && partners);
    EXPECT_TRUE(mine->isSelected());
    EXPECT_FALSE(partners->isSelected()) << "normal shows off";
    for (const char* row : {"my_quality_high", "partner_quality_high", "line_1st"}) {
        EXPECT_TRUE(screen()->findChild<QWidget*>(row)) << row;
    }
    EXPECT_TRUE(saveScreen(screen(), "aud_video_setting"));
}

// A camera button at the bottom left of the screen, as the icon bar holds it.
template <class Button>
Button* cameraButtonOn(ui::View* view) {
    // The button serves as an anchor here. Unlike place(), this does not initialize the widget
    // tree, and the test sends the popup request itself.
    auto* button = new Button;
    button->setParent(view);
    // setParent() hides a widget, so it has to be shown again afterwards.
    button->show();
    return button;
}

void putAtTheBottom(QWidget* button, ui::View* view) {
    // Depends on the view's current height, so it must be repeated after every turn.
    button->move(Scale::px(120), view->height() - button->height() - Scale::px(8));
}

struct BalloonCase {
    const char* label;
    bool publisher;
    int chatMode;
    QSize units;  // the viewer's balloon only
};

void PrintTo(const BalloonCase& c, std::ostream* os) {
    *os << c.label;
}

class CameraBalloons : public DevicePopups, public testing::WithParamInterface<BalloonCase> {};

// The bottom edge on the button's top edge, the point 66 units in over its middle: in portrait
// and, one frame after the turn, in landscape.
TEST_P(CameraBalloons, StandOnTheCameraButton) {
    const BalloonCase& c = GetParam();
    QWidget* button = c.publisher ? static_cast<QWidget*>(cameraButtonOn<Pub_CameraSettingButton>(view()))
                                  : cameraButtonOn<Aud_CameraSettingButton>(view());
    putAtTheBottom(button, view());
    // The mode is written to the viewer's record and also passed in the request, so both sources
    // agree.
    cores.audMe().chatMode = c.chatMode;
    core(c.publisher)->sendNotification(C::VIEW_SHOW_CAMERA_SETTING_POPUP,
                                        {{"target", QVariant::fromValue(button)}, {"chat_mode", c.chatMode}});
    settle();
    auto* balloon = screen()->findChild<room::CamSettingBalloon*>();
    ASSERT_TRUE(balloon);
    for (const auto& [orientation, name] :
         {std::pair(runtime::ScreenOrientation::Default, "portrait"),
          std::pair(runtime::ScreenOrientation::RotatedLeft, "landscape")}) {
        // turn() is not used because it would settle before the button has moved. The button must
        // be in its new place when the queued layout work runs, or the balloon would be measured
        // against a stale anchor.
        fakeRuntime.setScreenOrientation(orientation);
        putAtTheBottom(button, view());
        settle();
        const QPoint at = posIn(balloon);
        // The balloon's bottom is its y plus its height: at y 500 and 300 high it ends at 800, so
        // a button top from 798 to 802 passes. The tolerance allows for rounding of scaled units.
        EXPECT_NEAR(at.y() + balloon->height(), button->y(), 2) << name;
        EXPECT_NEAR(at.x() + Scale::px(66), button->x() + button->width() / 2, 2) << name;
        saveScreen(screen(), QStringLiteral("%1_camera_balloon_%2").arg(c.label, name));
    }
    if (c.publisher) {
        auto* pub = static_cast<Pub_CamSettingPopup*>(balloon);
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. Contents at y 20
        // and 200 high have bottom 219 and end at 220, and 62 units follow below.
        EXPECT_EQ(balloon->height(), pub->contents()->geometry().bottom() + 1 + Scale::px(62));
        EXPECT_EQ(pub->cameraList()->rowCount(), 2);
    } else {
        EXPECT_EQ(balloon->size(), Scale::size(c.units.width(), c.units.height())) << "fixed at opening";
        auto* aud = static_cast<Aud_CamSettingPopup*>(balloon);
        // Mode 6 hides the viewer's own rotate button and camera list and leaves the partner's
        // rotate button, which goes with the lower balloon of 130 units against 465.
        EXPECT_EQ(aud->findChild<QWidget*>("my_video_rotate_btn")->isVisible(), c.chatMode != 6);
        EXPECT_EQ(aud->findChild<QWidget*>("cam_list")->isVisible(), c.chatMode != 6);
        EXPECT_TRUE(aud->findChild<QWidget*>("partner_video_rotate_btn")->isVisible());
    }
    // The same request with the same target acts as a toggle: it opens the balloon when none is
    // open and closes the open one.
    core(c.publisher)->sendNotification(C::VIEW_SHOW_CAMERA_SETTING_POPUP,
                                        {{"target", QVariant::fromValue(button)}, {"chat_mode", c.chatMode}});
    settle();
    EXPECT_FALSE(screen()->findChild<room::CamSettingBalloon*>()) << "a second tap closes it";
}

INSTANTIATE_TEST_SUITE_P(Table, CameraBalloons,
                         testing::Values(BalloonCase{"pub", true, 0, {}},
                                         BalloonCase{"aud_peep", false, 6, {366, 130}},
                                         BalloonCase{"aud_two_shot", false, 4, {366, 465}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(CamSettingBalloonScale, IsTheApplicationDpiOverTheRuntimeDpi) {
    // With 320 as the application's dpi, 480 gives 320 / 480 = 2/3 and 240 gives 320 / 240 = 4/3.
    // The expected values are written with 2.0 and 4.0 to avoid integer division.
    for (const auto& [dpi, scale] : {std::pair(320, 1.0), std::pair(480, 2.0 / 3), std::pair(240, 4.0 / 3)}) {
        Scale::setRuntimeDpi(dpi);
        EXPECT_DOUBLE_EQ(room::CamSettingBalloon::getScale(), scale) << dpi;
    }
    // The dpi is static and this test has no fixture to reset it, so later tests in the same
    // process would inherit the last value of the loop.
    Scale::setRuntimeDpi(Scale::APPLICATION_DPI);
}

}  // namespace
