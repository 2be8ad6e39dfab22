/*
 * Checks how the publisher's and the viewer's microphone buttons follow notifications and what a
 * tap sends. Most tests play the microphone command's answer by hand through answer() and read the
 * selected and enabled states; the last one runs the real command and looks at the microphone's
 * gain too. The fixture records the click notifications on either core, so a test can also show
 * that a state change sent none.
 */
#include "DeviceWidgetFixture.h"
#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/subview/Aud_MicButton.h"
#include "pub/view/component/subview/Pub_MicButton.h"

namespace {

using C = Pub_AppConst;
using A = Aud_AppConst;

class MicButtons : public DeviceWidgetFixture {
protected:
    MicButtons() : DeviceWidgetFixture({C::VIEW_CLICK_MIC_SETTING}) {}
    // What the button shows after the microphone command answered is_on.
    void answer(bool publisher, const QVariant& isOn) {
        QVariantMap body;
        // An invalid QVariant leaves the key out altogether, which lets a test send an answer
        // without is_on.
        if (isOn.isValid()) body.insert("is_on", isOn);
        core(publisher)->sendNotification(C::CONTROLLER_SUCCESS_CHANGE_MIC_ON_OFF, body);
    }
    int clicks(bool publisher) const { return int(heard(publisher).answers().size()); }
};

// One notification and the button state expected right after it. Steps build on each other, and
// isOn is ignored when a notification is named.
struct Step {
    QString notification;  // empty: an answer of the microphone command with isOn
    QVariant isOn;
    bool selected;
    bool enabled;
};

// The performer switched the microphone off while preparing: waiting greys it out, the move
// into a two-shot shows the off state again, enabled.
TEST_F(MicButtons, PublisherShowsTheRememberedStateAfterWaiting) {
    auto* button = place(new Pub_MicButton);
    // Waiting shows off whatever the state was, and the move brings back the state held when
    // waiting began: off in the first round, on in the second. The last row moves again without a
    // new wait and still shows on, so restoring does not use up the remembered value.
    const std::vector<Step> steps{
        {{}, true, true, true},
        {{}, false, false, true},
        {C::MODEL_GET_START_WAIT, {}, false, false},
        {C::MODEL_GET_MOVE_TWO_SHOT, {}, false, true},
        {{}, true, true, true},
        {C::MODEL_GET_START_WAIT, {}, false, false},
        {C::MODEL_GET_MOVE_PREMIUM_TWO_SHOT, {}, true, true},
        {C::MODEL_GET_MOVE_TWO_SHOT, {}, true, true},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        if (s.notification.isEmpty()) {
            answer(true, s.isOn);
        } else {
            cores.pub->sendNotification(s.notification);
        }
        EXPECT_EQ(button->isSelected(), s.selected) << "step " << i;
        EXPECT_EQ(button->isEnabled(), s.enabled) << "step " << i;
    }
    EXPECT_EQ(clicks(true), 0) << "the notifications send nothing";
}

// Without a wait nothing has been remembered, so the move shows off even though the button was on
// a moment earlier.
TEST_F(MicButtons, AMoveWithoutWaitingRestoresOff) {
    auto* button = place(new Pub_MicButton);
    answer(true, true);
    cores.pub->sendNotification(C::MODEL_GET_MOVE_TWO_SHOT);
    EXPECT_FALSE(button->isSelected());
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(MicButtons, OnlyATrueIsOnShowsOn) {
    for (const bool publisher : {true, false}) {
        room::ImageToggleButton* button =
            publisher ? static_cast<room::ImageToggleButton*>(place(new Pub_MicButton))
                      : place(new Aud_MicButton);
        // The integer 1 converts to true in a QVariant but must still show off, and so must a
        // missing key.
        for (const auto& [isOn, on] : {std::pair(QVariant(true), true), std::pair(QVariant(), false),
                                       std::pair(QVariant(false), false), std::pair(QVariant(1), false)}) {
            // Starting from on makes each off result a real change and not a leftover from the
            // previous pair.
            answer(publisher, true);
            answer(publisher, isOn);
            EXPECT_EQ(button->isSelected(), on) << publisher << " " << isOn.toString().toStdString();
        }
        delete button;
        settle();
    }
}

TEST_F(MicButtons, TheViewerCanSwitchOnlyInATwoShotAndATapOnAGreyButtonDoesNothing) {
    auto* button = place(new Aud_MicButton);
    EXPECT_TRUE(button->isEnabled()) << "until the mode arrives";
    cores.aud->sendNotification(A::VIEW_SET_PEEP_MODE);
    EXPECT_FALSE(button->isEnabled());
    tap(button);
    EXPECT_FALSE(button->isSelected()) << "no flip";
    EXPECT_EQ(clicks(false), 0);
    // Joining the room is not enough to enable the button; the two-shot mode is what does it.
    cores.aud->sendNotification(A::MODEL_GET_ADD_MY_CLIENT, {{"hash", "viewer"}});
    EXPECT_FALSE(button->isEnabled()) << "peeping, in the room";
    cores.aud->sendNotification(A::VIEW_SET_TWO_SHOT_MODE);
    tap(button);
    EXPECT_TRUE(button->isSelected());
    ASSERT_EQ(clicks(false), 1);
    // The click carries the state after the flip: the button was off, so the tap asks for on.
    EXPECT_EQ(heard(false).answers().back().body.value("is_on"), QVariant(true));
}

// Peeping, then moved into a two-shot by the server: the microphone goes out, so its switch works.
TEST_F(MicButtons, TheViewersOwnMoveIntoATwoShotEnablesTheSwitch) {
    auto* button = place(new Aud_MicButton);
    cores.aud->sendNotification(A::VIEW_SET_PEEP_MODE);
    // Only the server's move is sent here, without VIEW_SET_TWO_SHOT_MODE, so the button must
    // react to the move itself.
    cores.aud->sendNotification(A::MODEL_GET_MY_MOVE_TWO_SHOT);
    EXPECT_TRUE(button->isEnabled());
    tap(button);
    ASSERT_EQ(clicks(false), 1);
}

// Through the real command: the tap asks, the command switches and answers, the button shows.
TEST_F(MicButtons, TheButtonFollowsTheMicrophoneCommandsAnswer) {
    auto* button = place(new Pub_MicButton);
    // The stored gain is what switching on applies to the device; switching off sets the device to
    // 0.
    cores.pubDevices().vo.micGain = 60;
    cores.pub->sendNotification(C::VIEW_CHANGE_MIC_ON_OFF, {{"is_on", true}});
    EXPECT_TRUE(button->isSelected());
    EXPECT_EQ(cores.media.backend().microphone(0)->gain(), 60);
    cores.pub->sendNotification(C::VIEW_CHANGE_MIC_ON_OFF, {{"is_on", false}});
    EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(cores.media.backend().microphone(0)->gain(), 0);
}

}  // namespace
