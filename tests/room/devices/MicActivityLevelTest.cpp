/*
 * Checks that the microphone level meter shows what a synthetic microphone hears. MicMeter wires
 * real room cores, a fake clock and the meter view together; switching the microphone on goes
 * through the core's notifications to the mediator, which opens a local stream and samples. Sound
 * arrives in real time, while the bar moves on frames of the fake clock, so a reading needs both a
 * wait and a clock step. The tests cover loudness, off and on, a repeated answer, missing
 * permission and leaving the stage.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "platform/media/Microphone.h"
#include "platform/rtmp/NetConnection.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/RuntimeServices.h"
#include "platform/ui/FrameTicker.h"
#include "pub/view/component/subview/Pub_MicActivityLevelView.h"
#include "pub/view/mediator/Pub_MicActivityLevelViewMediator.h"
#include "room/RoomCores.h"

namespace {

using C = Pub_AppConst;

// The name is appended to the script's list, so the backend has a microphone(1) to offer in the
// repeated-answer test.
media::SyntheticMediaBackend::Script toneOf(double amplitude,
                                            media::PermissionStatus mic = media::PermissionStatus::Granted) {
    media::SyntheticMediaBackend::Script script;
    script.toneAmplitude = amplitude;
    script.microphoneNames << QStringLiteral("Second Microphone");
    script.microphonePermission.initial = mic;
    return script;
}

// The meter on its own, on the fake clock's frames, with the synthetic microphone hearing a
// tone of the given loudness.
class MicMeter {
public:
    explicit MicMeter(const media::SyntheticMediaBackend::Script& script) : cores(script) {
        // The clock goes in before the meter is created, so the meter's frame timers land on it
        // and runningTimers() can count them.
        runtime::RuntimeServices::install(nullptr, &clock);
        cores.pubDevices().vo.micGain = 50;
        meter = new Pub_MicActivityLevelView;
        meter->initialize();
        QCoreApplication::processEvents();
    }
    // The meter is deleted while the clock is still installed. The clock is a member and dies
    // after this body, so it must be uninstalled here or the services would keep a dangling
    // pointer.
    ~MicMeter() {
        delete meter;
        runtime::RuntimeServices::install(nullptr, nullptr);
    }

    // The pointer is borrowed from the core and is null once the mediator has been removed, as
    // after leaveStage().
    Pub_MicActivityLevelViewMediator* mediator() const {
        return static_cast<Pub_MicActivityLevelViewMediator*>(
            cores.pub->retrieveMediator(Pub_MicActivityLevelViewMediator::NAME).get());
    }
    void switchMic(bool on) { cores.pub->sendNotification(C::VIEW_CHANGE_MIC_ON_OFF, {{"is_on", on}}); }
    // Lets a live microphone deliver a few chunks, then shows one frame.
    int levelAfterAFrame() {
        QSignalSpy chunks(microphone(0), &media::Microphone::samplesReady);
        // A microphone that is not live delivers no chunks, so waiting for them would run into the
        // 10 second limit and fail.
        if (microphone(0)->isLive()) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return chunks.count() >= 3; }, 10000));
        }
        // Advancing by exactly one frame interval makes the meter take over the level heard so
        // far.
        clock.advance(ui::FrameTicker::FRAME_INTERVAL_MS);
        return meter->maskPercent();
    }
    int maskWidth() const { return meter->findChild<QWidget*>("mic_level_mask")->width(); }
    media::Microphone* microphone(int i) { return cores.media.backend().microphone(i); }

    RoomCores cores;
    runtime::FakeClock clock;
    Pub_MicActivityLevelView* meter;
};

struct ToneCase {
    const char* label;
    double amplitude;
    int low;
    int high;
};

void PrintTo(const ToneCase& c, std::ostream* os) {
    *os << c.label;
}

class MicMeterTone : public testing::TestWithParam<ToneCase> {};

TEST_P(MicMeterTone, FollowsTheMicrophonesLevelOncePerFrame) {
    MicMeter f(toneOf(GetParam().amplitude));
    EXPECT_EQ(f.meter->maskPercent(), 0);
    f.switchMic(true);
    ASSERT_TRUE(f.mediator()->isSampling());
    ASSERT_NE(f.mediator()->localNs(), nullptr);
    EXPECT_FALSE(f.mediator()->localNc()->uri().startsWith("rtmp")) << "no server";
    EXPECT_TRUE(f.microphone(0)->isLive()) << "the local stream keeps the microphone capturing";
    const int level = f.levelAfterAFrame();
    EXPECT_GE(level, GetParam().low);
    EXPECT_LE(level, GetParam().high);
    // The mask is cut with integer division: a meter 30 wide at level 45 gives 1350 / 100 = 13.
    EXPECT_EQ(f.maskWidth(), f.meter->width() * level / 100);
}

// The half-scale tone may land anywhere from 40 to 60 inclusive, while silence must read exactly
// 0. Labels become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, MicMeterTone,
                         testing::Values(ToneCase{"halfScaleTone", 0.5, 40, 60},
                                         ToneCase{"silence", 0.0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(MicMeter, OffEmptiesTheMeterAndOnResumesOnTheSameLocalStream) {
    MicMeter f(toneOf(0.5));
    f.switchMic(true);
    ASSERT_GT(f.levelAfterAFrame(), 0);
    const rtmp::NetStream* stream = f.mediator()->localNs();

    f.switchMic(false);
    EXPECT_EQ(f.meter->maskPercent(), 0);
    EXPECT_EQ(f.maskWidth(), 0);
    EXPECT_FALSE(f.mediator()->isSampling());
    EXPECT_EQ(f.meter->mic(), nullptr);
    EXPECT_EQ(f.clock.runningTimers(), 0) << "nothing runs while the meter is empty";
    EXPECT_EQ(f.mediator()->localNs(), stream) << "the local stream stays open";

    f.switchMic(true);
    EXPECT_TRUE(f.mediator()->isSampling());
    EXPECT_EQ(f.mediator()->localNs(), stream);
    EXPECT_GT(f.levelAfterAFrame(), 0);
}

TEST(MicMeter, ASecondOnAnswerWhileSamplingTakesNothingNew) {
    MicMeter f(toneOf(0.5));
    f.switchMic(true);
    // Sending the answer directly bypasses the command and offers the other microphone, which the
    // meter must ignore while it samples.
    f.cores.pub->sendNotification(C::CONTROLLER_SUCCESS_CHANGE_MIC_ON_OFF,
                                  {{"is_on", true}, {"mic", QVariant::fromValue(f.microphone(1))}});
    EXPECT_EQ(f.meter->mic(), f.microphone(0));
    EXPECT_TRUE(f.mediator()->isSampling());
}

TEST(MicMeter, WithoutMicrophonePermissionTheStreamOpensAndTheMeterStaysEmpty) {
    MicMeter f(toneOf(0.5, media::PermissionStatus::Denied));
    f.switchMic(true);
    EXPECT_NE(f.mediator()->localNs(), nullptr);
    // This call has to come before the isSampling() check, because it shows the frame on which
    // sampling stops.
    EXPECT_EQ(f.levelAfterAFrame(), 0);
    EXPECT_FALSE(f.mediator()->isSampling()) << "the first frame finds no microphone";
}

TEST(MicMeter, LeavingTheStageClosesTheLocalStreamAndReleasesTheMicrophone) {
    MicMeter f(toneOf(0.5));
    f.switchMic(true);
    ASSERT_TRUE(f.microphone(0)->isLive());
    f.meter->leaveStage();
    EXPECT_EQ(f.cores.pub->retrieveMediator(Pub_MicActivityLevelViewMediator::NAME), nullptr);
    EXPECT_FALSE(f.microphone(0)->isActive());
    EXPECT_EQ(f.clock.runningTimers(), 0);
    QCoreApplication::processEvents();
    // Cleared so that the destructor leaves the meter alone; deleting a null pointer does nothing.
    f.meter = nullptr;
}

}  // namespace
