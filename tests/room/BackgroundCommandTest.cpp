/*
 * Sends the background and foreground notifications to both room cores and checks microphone gain
 * and speaker volume after each step. Both cores work on one synthetic media backend, so the
 * publisher pass runs first and the microphone is then handed over to the audience pass. One table
 * row holds the start state, the steps and the values expected after them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RoomCores.h"

namespace {

using C = Pub_AppConst;
using media::PermissionStatus;

// The two vectors need one entry for each letter of steps: "DDA" takes three gains and three
// volumes. A shorter vector makes at() throw.
struct BackgroundCase {
    const char* name;
    bool micOn;
    PermissionStatus micPermission;
    bool speakerSet;
    // 'D' goes to the background, 'A' comes back.
    const char* steps;
    // After each step: the microphone's gain in both roles, the publisher's overall volume.
    std::vector<int> gains;
    std::vector<double> publisherVolumes;
};

void PrintTo(const BackgroundCase& c, std::ostream* os) {
    *os << c.name;
}

class BackgroundCommandTest : public ::testing::TestWithParam<BackgroundCase> {};

// Going to the background mutes exactly what was live, coming back restores exactly that;
// the viewer's speaker is never touched.
TEST_P(BackgroundCommandTest, RestoresExactlyWhatWasMuted) {
    const BackgroundCase& c = GetParam();
    media::SyntheticMediaBackend::Script script;
    script.microphonePermission = {c.micPermission};
    RoomCores cores(script);
    cores.pubDevices().vo.micGain = 60;
    cores.audDevices().vo.micGain = 60;
    cores.pubDevices().setMicStatus(c.micOn ? 1 : 0);
    // Without this the volume stays at the backend's 1.0, and going to the background must leave
    // it there.
    if (c.speakerSet) cores.pub->sendNotification(C::VIEW_SET_SPEAKER_VOLUME);
    media::Microphone* mic = cores.media.backend().microphone(0);
    const int startGain = mic->gain();

    for (size_t i = 0; c.steps[i]; ++i) {
        SCOPED_TRACE(i);
        const QString step = c.steps[i] == 'D' ? C::DEACTIVE : C::ACTIVE;
        cores.pub->sendNotification(step);
        EXPECT_EQ(mic->gain(), c.gains.at(i)) << "publisher";
        EXPECT_DOUBLE_EQ(cores.media.backend().volume(), c.publisherVolumes.at(i));
    }

    // The same microphone state in the audience core, which leaves the speaker alone.
    cores.pubDevices().vo.mic = nullptr;
    // Puts back the gain from before the publisher pass, so both passes start alike.
    mic->setGain(startGain);
    cores.audDevices().setMicStatus(c.micOn ? 1 : 0);
    // Taken after the publisher pass, so it is whatever that left, such as 0.8; no audience step
    // may change it.
    const double audVolume = cores.media.backend().volume();
    for (size_t i = 0; c.steps[i]; ++i) {
        SCOPED_TRACE(i);
        cores.aud->sendNotification(c.steps[i] == 'D' ? C::DEACTIVE : C::ACTIVE);
        EXPECT_EQ(mic->gain(), c.gains.at(i)) << "audience";
        EXPECT_DOUBLE_EQ(cores.media.backend().volume(), audVolume);
    }
}

constexpr auto G = PermissionStatus::Granted;

// In "DDA" the second mute sees a gain of 0 and must not store it as the value to restore, or the
// last step would give 0 instead of 60. With permission denied, the gain stays at 50 and the 60
// set on the devices is not applied.
INSTANTIATE_TEST_SUITE_P(
    States, BackgroundCommandTest,
    ::testing::Values(
        BackgroundCase{"MicOnSpeakerSet", true, G, true, "DA", {0, 60}, {0.0, 0.8}},
        BackgroundCase{"MicOffIsLeftAlone", false, G, true, "DA", {0, 0}, {0.0, 0.8}},
        BackgroundCase{"SpeakerNotYetSetIsLeftAlone", true, G, false, "DA", {0, 60}, {1.0, 1.0}},
        BackgroundCase{"NoMicrophonePermission",
                       true,
                       PermissionStatus::Denied,
                       true,
                       "DA",
                       {50, 50},
                       {0.0, 0.8}},
        BackgroundCase{"SecondMuteKeepsTheGain", true, G, true, "DDA", {0, 0, 60}, {0.0, 0.0, 0.8}},
        BackgroundCase{"ComingBackWithoutMuteChangesNothing", true, G, true, "A", {60}, {0.8}},
        BackgroundCase{
            "RepeatedTrips", true, G, true, "DADA", {0, 60, 0, 60}, {0.0, 0.8, 0.0, 0.8}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
