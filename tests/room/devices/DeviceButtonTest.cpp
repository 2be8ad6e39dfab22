/*
 * Taps the device controls of both roles on a room screen and checks the notifications that the
 * cores record. tapsOn() places a widget, lets a viewer join, and returns just the answers added
 * by the taps, so requests made during creation do not disturb the counts. Tables drive the suites
 * for plain taps, for viewer controls before and after joining, and for the publisher's rotate
 * buttons by chat mode. Two single tests cover a rotate button whose dialog info is not answered
 * and one that has been removed from the tree.
 */
#include <functional>

#include "DeviceWidgetFixture.h"
#include "aud/view/component/subview/Aud_CameraSettingButton.h"
#include "aud/view/component/subview/Aud_MicButton.h"
#include "aud/view/component/subview/Aud_MyQualityButton.h"
#include "aud/view/component/subview/Aud_PartnerQualityButton.h"
#include "aud/view/component/subview/Aud_RefreshMyVideo.h"
#include "aud/view/component/subview/Aud_RotateMyVideoButton.h"
#include "aud/view/component/subview/Aud_RotatePartnerVideoButton.h"
#include "platform/media/Sound.h"
#include "pub/view/component/subview/Pub_CameraSettingButton.h"
#include "pub/view/component/subview/Pub_CheckSoundButton.h"
#include "pub/view/component/subview/Pub_MicButton.h"
#include "pub/view/component/subview/Pub_RefreshMyVideo.h"
#include "pub/view/component/subview/Pub_RotateMyVideoButton.h"
#include "pub/view/component/subview/Pub_RotatePartnerVideoButton.h"

namespace {

using C = Pub_AppConst;
using A = Aud_AppConst;

// The recorder is set up with these names, so a notification under test has to be listed here to
// be seen. VIEW_GET_DIALOG_INFO is included for the rotate buttons, whose tests check that request
// and count it.
const QStringList kSent{C::VIEW_CLICK_CAMERA_SETTING,  C::VIEW_CLICK_REFRESH_MY_VIDEO,
                        A::VIEW_CLICK_ROTATE_MY_VIDEO, A::VIEW_CLICK_ROTATE_PARTNER_VIDEO,
                        C::VIEW_PLAY_SOUND_CHECK,      C::VIEW_CLICK_MIC_SETTING,
                        A::VIEW_CLICK_MY_VIDEO_QUALITY, A::VIEW_CLICK_PARTNER_VIDEO_QUALITY,
                        C::VIEW_ROTATE_MAIN_VIDEO,     C::VIEW_ROTATE_SUB_VIDEO,
                        C::VIEW_GET_DIALOG_INFO};

class DeviceButtons : public DeviceWidgetFixture {
protected:
    DeviceButtons() : DeviceWidgetFixture(kSent) {}
    // What the taps on widget sent, after what its creation sent.
    std::vector<AnswerRecorder::Answer> tapsOn(bool publisher, QWidget* widget, int taps) {
        place(widget);
        // Joining comes after placing, so the widget's mediator is already registered when the
        // join notifications go out. It also comes before the count is taken, which keeps anything
        // sent by joining out of the result.
        if (!publisher) viewerJoins();
        const size_t before = heard(publisher).answers().size();
        for (int i = 0; i < taps; ++i) tap(widget);
        // Copies the tail of the record. If creation sent one answer and two taps sent one each,
        // before is 1 and the answers at index 1 and 2 are returned.
        return {heard(publisher).answers().begin() + qsizetype(before), heard(publisher).answers().end()};
    }
};

struct TapCase {
    const char* label;
    bool publisher;
    // A factory and not a widget, because the table is built before a test body runs, while the
    // widget needs the screen and cores of its own test.
    std::function<QWidget*()> make;
    QString sent;
    // The body of the two taps' notifications, checked against the tapped widget.
    std::function<void(const QVariantMap& first, const QVariantMap& second, QWidget* w)> body;
};

void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.label;
}

void noBody(const QVariantMap& first, const QVariantMap& second, QWidget*) {
    EXPECT_TRUE(first.isEmpty());
    EXPECT_TRUE(second.isEmpty());
}

void targetsTheButton(const QVariantMap& first, const QVariantMap& second, QWidget* w) {
    // A body without a target gives a null pointer here, which then differs from the tapped
    // widget.
    EXPECT_EQ(first.value("target").value<QWidget*>(), w);
    EXPECT_EQ(second.value("target").value<QWidget*>(), w);
}

std::function<void(const QVariantMap&, const QVariantMap&, QWidget*)> flips(const char* key) {
    // The key is captured as a bare pointer, so it has to outlive the table; the string literals
    // passed in do. This check also fixes the starting state as off: the first tap must carry
    // true, the second false. Where the starting state is not fixed, alternates() is used.
    return [key](const QVariantMap& first, const QVariantMap& second, QWidget*) {
        EXPECT_EQ(first.value(key), QVariant(true)) << "the state after the flip";
        EXPECT_EQ(second.value(key), QVariant(false));
    };
}

// Each tap flips the state the toggle showed before it.
std::function<void(const QVariantMap&, const QVariantMap&, QWidget*)> alternates(const char* key) {
    return [key](const QVariantMap& first, const QVariantMap& second, QWidget*) {
        // An invalid value differs from a valid one, so without this check a first body lacking
        // the key could pass the comparison below.
        ASSERT_TRUE(first.value(key).isValid());
        EXPECT_NE(first.value(key), second.value(key));
    };
}

void newSoundEachTap(const QVariantMap& first, const QVariantMap& second, QWidget*) {
    // The fatal check leaves this function before value() would hand back a default sound for a
    // body that holds none.
    ASSERT_TRUE(first.value("sound").canConvert<media::Sound>());
    EXPECT_TRUE(first.value("sound").value<media::Sound>().source().toString().endsWith("sound_check.wav"));
    EXPECT_TRUE(second.value("sound").canConvert<media::Sound>());
}

// DeviceButtons also serves TEST_F tests, so the parameter is mixed in here through
// WithParamInterface and not through TestWithParam, which would bring a second testing::Test base.
class DeviceButtonTaps : public DeviceButtons, public testing::WithParamInterface<TapCase> {};

TEST_P(DeviceButtonTaps, EveryTapSendsItsOneNotification) {
    const TapCase& c = GetParam();
    QWidget* widget = c.make();
    const auto sent = tapsOn(c.publisher, widget, 2);
    // Fatal, because the lines below index both entries. Exactly two also rules out a tap that
    // sends a second recorded notification.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, c.sent);
    EXPECT_EQ(sent[1].name, c.sent);
    c.body(sent[0].body, sent[1].body, widget);
}

// The viewer's controls whose tap reaches the room wait until the viewer has joined it: a tap
// before then, anywhere on the control, sends nothing.
class ViewerControlsBeforeJoining : public DeviceButtons, public testing::WithParamInterface<TapCase> {};

TEST_P(ViewerControlsBeforeJoining, TakeTapsOnlyOnceInTheRoom) {
    const TapCase& c = GetParam();
    QWidget* widget = place(c.make());
    // Sets the two-shot mode without the viewer's own client record. viewerJoins() sends both, so
    // this state isolates the record as what the control still waits for.
    cores.aud->sendNotification(A::VIEW_SET_TWO_SHOT_MODE);
    settle();
    EXPECT_FALSE(widget->isEnabled());
    const size_t before = heard(false).answers().size();
    // The centre, then a quarter of the width to the right, then a quarter of the height down. On
    // a control of 80 by 40 pixels these are offsets of 20 and 10, still inside it, so child
    // widgets away from the centre are tried too.
    for (const QPoint& offset : {QPoint(0, 0), QPoint(widget->width() / 4, 0), QPoint(0, widget->height() / 4)}) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center() + offset);
    }
    EXPECT_FALSE(RoomCores::names(heard(false)).mid(qsizetype(before)).contains(c.sent));
    viewerJoins();
    EXPECT_TRUE(widget->isEnabled());
    tap(widget);
    // The same starting index serves both checks: the first one showed that the name had not been
    // sent before joining. Looking for the name and not for a count leaves room for other recorded
    // notifications sent by joining.
    EXPECT_TRUE(RoomCores::names(heard(false)).mid(qsizetype(before)).contains(c.sent));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ViewerControlsBeforeJoining,
    testing::Values(
        TapCase{"camera", false, [] { return new Aud_CameraSettingButton; }, C::VIEW_CLICK_CAMERA_SETTING, targetsTheButton},
        TapCase{"mic", false, [] { return new Aud_MicButton; }, C::VIEW_CLICK_MIC_SETTING, targetsTheButton},
        TapCase{"myQuality", false, [] { return new Aud_MyQualityButton; }, A::VIEW_CLICK_MY_VIDEO_QUALITY, alternates("is_high")},
        TapCase{"partnerQuality", false, [] { return new Aud_PartnerQualityButton; }, A::VIEW_CLICK_PARTNER_VIDEO_QUALITY, alternates("is_high")}),
    [](const testing::TestParamInfo<TapCase>& info) { return std::string(info.param.label); });

// The label becomes the last part of the test name, so within a suite it must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, DeviceButtonTaps,
    testing::Values(
        TapCase{"pubCamera", true, [] { return new Pub_CameraSettingButton; }, C::VIEW_CLICK_CAMERA_SETTING, targetsTheButton},
        TapCase{"audCamera", false, [] { return new Aud_CameraSettingButton; }, C::VIEW_CLICK_CAMERA_SETTING, targetsTheButton},
        TapCase{"pubRefresh", true, [] { return new Pub_RefreshMyVideo; }, C::VIEW_CLICK_REFRESH_MY_VIDEO, noBody},
        TapCase{"audRefresh", false, [] { return new Aud_RefreshMyVideo; }, C::VIEW_CLICK_REFRESH_MY_VIDEO, noBody},
        TapCase{"audRotateMine", false, [] { return new Aud_RotateMyVideoButton; }, A::VIEW_CLICK_ROTATE_MY_VIDEO, noBody},
        TapCase{"audRotatePartner", false, [] { return new Aud_RotatePartnerVideoButton; }, A::VIEW_CLICK_ROTATE_PARTNER_VIDEO, noBody},
        TapCase{"speakerCheck", true, [] { return new Pub_CheckSoundButton; }, C::VIEW_PLAY_SOUND_CHECK, newSoundEachTap},
        TapCase{"pubMic", true, [] { return new Pub_MicButton; }, C::VIEW_CLICK_MIC_SETTING, flips("is_on")},
        TapCase{"audMic", false, [] { return new Aud_MicButton; }, C::VIEW_CLICK_MIC_SETTING, flips("is_on")},
        TapCase{"myQuality", false, [] { return new Aud_MyQualityButton; }, A::VIEW_CLICK_MY_VIDEO_QUALITY, alternates("is_high")},
        TapCase{"partnerQuality", false, [] { return new Aud_PartnerQualityButton; }, A::VIEW_CLICK_PARTNER_VIDEO_QUALITY, alternates("is_high")}),
    [](const auto& info) { return std::string(info.param.label); });

// The performer's rotate buttons name the video by the chat mode of the dialog info.
struct RotateCase {
    const char* label;
    bool partner;
    int chatMode;
    QString sent;
    // Where this is false the button is not tapped, and sent stays empty.
    bool visible;
};

void PrintTo(const RotateCase& c, std::ostream* os) {
    *os << c.label;
}

class PubRotateButtons : public DeviceButtons, public testing::WithParamInterface<RotateCase> {};

TEST_P(PubRotateButtons, TurnTheVideoTheChatModeNames) {
    const RotateCase& c = GetParam();
    // Set before the button exists, because the button asks for the dialog info once it is created
    // and takes its route and visibility from the answer.
    cores.pubMe().chatMode = c.chatMode;
    // The two button types share no pointer type of their own, so one branch is cast to QWidget*
    // and the other converts to it.
    QWidget* button = c.partner ? static_cast<QWidget*>(new Pub_RotatePartnerVideoButton)
                                : new Pub_RotateMyVideoButton;
    // A hidden button is out of reach: it is not tapped.
    const auto sent = tapsOn(true, button, c.visible ? 1 : 0);
    EXPECT_EQ(names(true).first(), C::VIEW_GET_DIALOG_INFO) << "asked once created";
    EXPECT_EQ(button->isVisible(), c.visible) << "a hidden button takes no room";
    if (c.visible) {
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name, c.sent);
        EXPECT_TRUE(sent[0].body.isEmpty());
    }
}

// In modes 4 and 5 the performer's own video is turned as the sub video and the partner's as the
// main one. In mode 0 the performer's own is the main video and the partner button is hidden.
INSTANTIATE_TEST_SUITE_P(
    Table, PubRotateButtons,
    testing::Values(RotateCase{"mineWhilePreparing", false, 0, C::VIEW_ROTATE_MAIN_VIDEO, true},
                    RotateCase{"mineInATwoShot", false, 4, C::VIEW_ROTATE_SUB_VIDEO, true},
                    RotateCase{"mineInAPremiumTwoShot", false, 5, C::VIEW_ROTATE_SUB_VIDEO, true},
                    RotateCase{"partnersHiddenWhilePreparing", true, 0, {}, false},
                    RotateCase{"partnersInATwoShot", true, 4, C::VIEW_ROTATE_MAIN_VIDEO, true},
                    RotateCase{"partnersInAPremiumTwoShot", true, 5, C::VIEW_ROTATE_MAIN_VIDEO, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(DeviceButtons, AnUnansweredPartnerRotateRoutesAsOutsideATwoShot) {
    cores.pubClients().vo.list.clear();  // no own record: the dialog info is not answered
    auto* button = new Pub_RotatePartnerVideoButton;
    const auto sent = tapsOn(true, button, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The partner button stays visible and tappable without an answer, but names the sub video,
    // whereas modes 4 and 5 make it name the main one.
    EXPECT_EQ(sent[0].name, C::VIEW_ROTATE_SUB_VIDEO);
}

TEST_F(DeviceButtons, AfterRemovalTapsAndAnswersChangeNothing) {
    cores.pubMe().chatMode = 4;
    auto* button = place(new Pub_RotatePartnerVideoButton);
    // Takes the mediator away but leaves the widget alive, so it can still be tapped below.
    shared::WidgetLife::leaveTree(button);
    EXPECT_EQ(cores.pub->retrieveMediator(Pub_RotatePartnerVideoButtonMediator::NAME), nullptr);
    const size_t before = heard(true).answers().size();
    tap(button);
    // Mode 0 would hide this button if the answer still reached it, which is what the visibility
    // check relies on.
    cores.pubMe().chatMode = 0;
    cores.pub->sendNotification(C::VIEW_GET_DIALOG_INFO);
    EXPECT_TRUE(button->isVisible());
    // The request sent by hand is itself a recorded name and accounts for the one extra entry; the
    // tap must add none.
    EXPECT_EQ(heard(true).answers().size(), before + 1) << "only the request of this test";
    // The widget outlived leaveTree(), so the test ends its life. A QWidget takes itself out of
    // its parent when deleted, so the view will not delete it again.
    delete button;
}

}  // namespace
