/*
 * Checks the publisher and audience device proxies against a synthetic backend with a chosen
 * number of cameras and microphones. The scoped backend is put in place before a proxy is
 * constructed, because the starting camera already depends on the device list. Tests then switch
 * devices, gain or volume through the proxy and compare the outcome with the backend. The record
 * in vo is checked apart from cam() and mic(), which can withhold a device that the record holds.
 */
#include <gtest/gtest.h>

#include "aud/model/Aud_DeviceProxy.h"
#include "platform/media/ScopedMediaBackend.h"
#include "pub/model/Pub_DeviceProxy.h"
#include "shared/model/vo/RecordFields.h"

namespace {

using media::PermissionStatus;

media::SyntheticMediaBackend::Script withDevices(
    int cameras, int microphones, PermissionStatus camera = PermissionStatus::Granted,
    PermissionStatus microphone = PermissionStatus::Granted) {
    media::SyntheticMediaBackend::Script script;
    // Clearing first makes the count match the argument whatever names a fresh script holds.
    // withDevices(2, 1) gives Camera 0, Camera 1 and Mic 0, and a count of 0 leaves the list
    // empty.
    script.cameraNames.clear();
    for (int i = 0; i < cameras; ++i) script.cameraNames << QStringLiteral("Camera %1").arg(i);
    script.microphoneNames.clear();
    for (int i = 0; i < microphones; ++i) script.microphoneNames << QStringLiteral("Mic %1").arg(i);
    script.cameraPermission.initial = camera;
    script.microphonePermission.initial = microphone;
    return script;
}

struct StartCase {
    int cameras;
    int pubIndex;
};

class StartingCameraTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartingCameraTest, PublisherTakesTheSecondOfTwoOrMoreAudienceNone) {
    const StartCase& c = GetParam();
    media::ScopedMediaBackend media(withDevices(c.cameras, 1));
    Pub_DeviceProxy pub;
    // Without cameras the index is still 0 while cam() is null, so an index of 0 does not prove
    // that a device exists.
    EXPECT_EQ(pub.vo.camIndex, c.pubIndex);
    EXPECT_EQ(pub.cam(), media.backend().camera(c.pubIndex));
    // Two null pointers would satisfy the comparison above, so this ties the result to the number
    // of cameras.
    EXPECT_EQ(pub.cam() != nullptr, c.cameras > 0);

    Aud_DeviceProxy aud;
    // The audience starts at -1 even when cameras exist; its camera has to be chosen with
    // changeCamera.
    EXPECT_EQ(aud.vo.camIndex, -1);
    EXPECT_EQ(aud.cam(), nullptr);
}

// Three cameras still give index 1, which tells "the second" apart from "the last".
INSTANTIATE_TEST_SUITE_P(Cameras, StartingCameraTest,
                         ::testing::Values(StartCase{0, 0}, StartCase{1, 0}, StartCase{2, 1},
                                           StartCase{3, 1}),
                         [](const auto& info) { return std::to_string(info.param.cameras); });

class WithheldDeviceTest : public ::testing::TestWithParam<PermissionStatus> {};

// The record may already hold a device; without permission it is not handed out and the
// gains stay as they were, while the last on/off choice is still recorded.
TEST_P(WithheldDeviceTest, NoDeviceWithoutPermission) {
    media::ScopedMediaBackend media(withDevices(2, 2, GetParam(), GetParam()));
    Pub_DeviceProxy devices;
    devices.changeCamera(0);
    devices.changeMic(1);
    // If the record held no device, the null results below would say nothing about permission.
    ASSERT_NE(devices.vo.cam, nullptr);
    ASSERT_NE(devices.vo.mic, nullptr);
    EXPECT_EQ(devices.cam(), nullptr);
    EXPECT_EQ(devices.mic(), nullptr);

    const int before = media.backend().microphone(0)->gain();
    // The configured gain is moved away from the current one, since a wrongly applied gain would
    // go unnoticed if both were equal.
    devices.vo.micGain = before + 10;
    devices.setMicStatus(1);
    // Off comes last because the record starts with the microphone on, so a false flag at the end
    // shows that the choice was stored.
    devices.setMicStatus(0);
    EXPECT_EQ(media.backend().microphone(0)->gain(), before);
    EXPECT_EQ(media.backend().microphone(1)->gain(), before);
    EXPECT_FALSE(devices.vo.micLastStatusOn);
}

INSTANTIATE_TEST_SUITE_P(Statuses, WithheldDeviceTest,
                         ::testing::Values(PermissionStatus::Unknown, PermissionStatus::Denied),
                         [](const auto& info) {
                             return media::toString(info.param).toStdString();
                         });

TEST(DeviceProxyTest, MicStatusSetsTheConfiguredGainOnEveryMicrophone) {
    media::ScopedMediaBackend media(withDevices(1, 2));
    Aud_DeviceProxy devices;
    devices.vo.micGain = 65;
    // Switching off first brings the gain to 0, so the 65 seen later must come from switching on.
    // Both microphones follow, although mic() hands out just the first.
    devices.setMicStatus(0);
    EXPECT_FALSE(devices.vo.micLastStatusOn);
    EXPECT_EQ(media.backend().microphone(1)->gain(), 0);
    devices.setMicStatus(1);
    EXPECT_TRUE(devices.vo.micLastStatusOn);
    EXPECT_EQ(media.backend().microphone(0)->gain(), 65);
    EXPECT_EQ(media.backend().microphone(1)->gain(), 65);
    EXPECT_EQ(devices.mic(), media.backend().microphone(0));
}

struct ChangeCase {
    int index;
    int expectedIndex;
};

class ChangeCameraTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeCameraTest, OutsideTheListLeavesNoCamera) {
    media::ScopedMediaBackend media(withDevices(3, 1));
    Aud_DeviceProxy devices;
    // The audience starts without a camera, so one is chosen first; otherwise a call that did
    // nothing would pass the -1 and 3 cases.
    devices.changeCamera(1);
    devices.changeCamera(GetParam().index);
    EXPECT_EQ(devices.vo.camIndex, GetParam().expectedIndex);
    EXPECT_EQ(devices.cam(), media.backend().camera(GetParam().expectedIndex));
}

// With three cameras the positions run from 0 to 2, so 3 is the first one past the end.
INSTANTIATE_TEST_SUITE_P(Positions, ChangeCameraTest,
                         ::testing::Values(ChangeCase{-1, -1}, ChangeCase{3, -1}, ChangeCase{2, 2},
                                           ChangeCase{0, 0}));

TEST(DeviceProxyTest, MicrophoneOutsideTheListIsIgnored) {
    media::ScopedMediaBackend media(withDevices(1, 2));
    Pub_DeviceProxy devices;
    // Position 1 differs from the starting one, so a fallback to the first microphone would be
    // caught. Unlike a camera, the chosen microphone survives a bad index.
    devices.changeMic(1);
    for (int index : {2, -1}) {
        devices.changeMic(index);
        EXPECT_EQ(devices.vo.micIndex, 1);
        EXPECT_EQ(devices.mic(), media.backend().microphone(1));
    }
}

TEST(DeviceProxyTest, DroppedCameraIsMadeAgainAtTheSamePosition) {
    media::ScopedMediaBackend media(withDevices(2, 1));
    Pub_DeviceProxy devices;
    media::Camera* first = devices.cam();
    // The pointer alone is dropped and camIndex stays, which lets cam() find the device again and
    // write it back into the record.
    devices.vo.cam = nullptr;
    EXPECT_EQ(devices.cam(), first);
    EXPECT_EQ(devices.vo.cam, first);
}

TEST(DeviceProxyTest, VolumeIsOnAHundredScale) {
    media::ScopedMediaBackend media(withDevices(1, 1));
    Pub_DeviceProxy devices;
    devices.setVolume(80);
    // The proxy takes 0 to 100 and the backend holds a fraction: 80 becomes 0.8 and reads back as
    // 80.
    EXPECT_DOUBLE_EQ(media.backend().volume(), 0.8);
    EXPECT_DOUBLE_EQ(devices.getVolume(), 80);
}

TEST(DeviceProxyTest, RecordsStartAsTheRolesDefine) {
    media::ScopedMediaBackend media(withDevices(1, 1));
    Pub_DeviceProxy pub;
    EXPECT_EQ(pub.vo.qualitySetting, 3);
    EXPECT_TRUE(pub.vo.camLastStatusOn);
    EXPECT_EQ(pub.vo.speakerLastVolume, -1);
    EXPECT_TRUE(pub.vo.micLastStatusOn);
    EXPECT_EQ(pub.vo.speakerVolume, -1);
    EXPECT_EQ(pub.camNames(), QStringList{"Camera 0"});
    EXPECT_EQ(pub.micNames(), QStringList{"Mic 0"});
    Aud_DeviceProxy aud;
    EXPECT_TRUE(aud.vo.camChangeFirst);
    // The lookup goes by field name: qualitySetting starts at 3 for the publisher, while the
    // audience record must not declare it.
    EXPECT_FALSE(shared::RecordFields::declares(shared::RecordFields::of(std::as_const(aud.vo)),
                                              "qualitySetting"));
}

}  // namespace
