/*
 * Drives the app core's camera and microphone handling against a scripted synthetic media backend
 * and checks what gets reported, stored and held. Tests act through notifications, proxies or the
 * core's own activate, deactivate and close calls, then read back the notification log, the shared
 * storage and the live device objects. The log keeps growing until it is cleared, so its counts
 * and name lists are only meaningful from the last clear on.
 */
#include <gtest/gtest.h>

#include "app/constant/AppConst.h"
#include "app/constant/CameraListBody.h"
#include "app/model/DeviceProxy.h"
#include "app/model/LocalSharedProxy.h"
#include "app/model/RtmpProxy.h"
#include "app/model/XMLDataProxy.h"
#include "app/util/ReleaseStep.h"
#include "platform/media/Camera.h"
#include "platform/media/Microphone.h"
#include "support/AppCoreFixture.h"
#include "support/QtPrinters.h"

namespace {

using C = AppConst;
using Script = media::SyntheticMediaBackend::Script;

// The script's own names are cleared first, so the list holds exactly count entries and 0 means no
// camera at all.
Script withCameras(int count) {
    Script script;
    script.cameraNames.clear();
    for (int i = 0; i < count; ++i) script.cameraNames.append(QStringLiteral("Camera %1").arg(i));
    return script;
}

// Camera names stay as the script has them: the devices exist but may not be used, which differs
// from withCameras(0).
Script withoutPermission() {
    Script script;
    script.cameraPermission.initial = media::PermissionStatus::Denied;
    script.microphonePermission.initial = media::PermissionStatus::Denied;
    return script;
}

class DeviceTest : public AppCoreFixture {
protected:
    // Three cameras by default, so that number 2 exists as one past the rear camera.
    explicit DeviceTest(const Script& script = withCameras(3)) : AppCoreFixture(script) {}
    void SetUp() override {
        boot();
        auto& info = proxy<XMLDataProxy>()->vo;
        // A landscape mode with unequal sides, so a turn shows in the capture size: 320x240
        // upright, 240x320 on its side.
        info.videoWidth = "320";
        info.videoHeight = "240";
        info.videoFps = "15";
        info.micGain = "60";
        // Drops what boot() logged; tests that compare whole name lists or counts rely on an empty
        // start.
        log->clear();
    }
    DeviceProxy& devices() { return *proxy<DeviceProxy>(); }
    // Gives an invalid QVariant for a key never stored. Check isValid() where that matters, since
    // toInt() turns it into 0, which is also a real camera number and a real turn.
    QVariant stored(const QString& key) { return proxy<LocalSharedProxy>()->getValue(key); }
    void changeCamera(int number) {
        core->sendNotification(C::VIEW_REQUEST_CHANGE_CAMERA, {{"camNumber", number}});
    }
};

TEST(DeviceChoiceTest, TheFirstCameraIsOneWhenThereAreTwoElseZero) {
    for (const auto& [count, expected] : {std::pair{1, 0}, std::pair{2, 1}, std::pair{0, 0}}) {
        // Declared before the proxy so that the backend outlives it.
        media::ScopedMediaBackend media(withCameras(count));
        DeviceProxy devices;
        media::Camera* camera = devices.cam();
        EXPECT_EQ(devices.getCurrentCamNumber(), expected) << count;
        // Without cameras cam() gives null, written here as -1, while the current number still
        // reads 0.
        EXPECT_EQ(camera ? camera->index() : -1, count ? expected : -1) << count;
    }
}

// A change sets the rotation that goes with the camera and stores both, asking nothing of the
// server; cameras past the rear one turn as it does.
TEST_F(DeviceTest, CameraChangeStoresItsNumberAndRotation) {
    devices().cam();
    const struct {
        int number;
        int rotation;
    } cases[] = {{0, 90}, {1, -90}, {2, -90}};
    // Each case asks for a different camera than the one before, because asking for the camera in
    // use reports nothing.
    for (const auto& c : cases) {
        log->clear();
        changeCamera(c.number);
        const QVariantMap on = log->last(C::MODEL_SUCCESS_CAM_ON);
        EXPECT_EQ(on.value("current_cam_number").toInt(), c.number);
        EXPECT_EQ(on.value("cam_rotation").toInt(), c.rotation) << c.number;
        EXPECT_EQ(stored(LocalSharedProxy::CAM_NUMBER).toInt(), c.number);
        EXPECT_EQ(stored(LocalSharedProxy::CAM_ROTATION).toInt(), c.rotation);
        EXPECT_TRUE(devices().vo.camLastStatusOn);
    }
    log->clear();
    changeCamera(2);  // the camera in use
    EXPECT_EQ(log->count(C::MODEL_SUCCESS_CAM_ON), 0);
}

// The stored choice comes back at the next camera start, with the connect info's mode turned
// so the larger side comes first.
TEST_F(DeviceTest, CameraStartRestoresTheStoredChoice) {
    proxy<RtmpProxy>()->attachCam();
    EXPECT_EQ(log->last(C::MODEL_SUCCESS_CAM_ON).value("cam_rotation").toInt(), -90);
    // A change to camera 0 would set 90, so reading 180 afterwards proves that the stored rotation
    // was used and not one derived from the camera.
    proxy<LocalSharedProxy>()->flush({{LocalSharedProxy::CAM_NUMBER, 0},
                                      {LocalSharedProxy::CAM_ROTATION, 180}});
    proxy<RtmpProxy>()->attachCam();
    const QVariantMap on = log->last(C::MODEL_SUCCESS_CAM_ON);
    EXPECT_EQ(on.value("current_cam_number").toInt(), 0);
    EXPECT_EQ(on.value("cam_rotation").toInt(), 180);
    media::Camera* camera = devices().cam();
    EXPECT_GE(camera->width(), camera->height());
}

TEST_F(DeviceTest, AcceptedRotationSetsTheCaptureModeItNeeds) {
    media::Camera* camera = devices().cam();
    const struct {
        int rotation;
        int width;
        int height;
    } cases[] = {{180, 320, 240}, {90, 240, 320}, {0, 320, 240}, {-90, 240, 320}};
    // The turns alternate between upright and sideways, so every step has to swap width and
    // height; a mode left over from the previous case would fail.
    for (const auto& c : cases) {
        core->sendNotification(C::VIEW_ADJUST_CAMERA_SIZE, {{"rotation", c.rotation}});
        EXPECT_EQ(camera->width(), c.width) << c.rotation;
        EXPECT_EQ(camera->height(), c.height) << c.rotation;
    }
    core->sendNotification(C::VIEW_ADJUST_CAMERA_SIZE, {{"rotation", 270}});
    EXPECT_EQ(camera->width(), 240);
}

// Only an accepted answer that names one of the four turns is stored; any other keeps the
// stored turn, and the next preview starts from it (or from -90 when none was ever stored).
TEST_F(DeviceTest, AcceptedRotationWithoutATurnKeepsTheStoredOne) {
    auto client = proxy<RtmpProxy>();
    connectLocally();
    const auto answer = [&](const QVariantList& args) {
        client->requestChangeCameraRotation({});
        client->client().invoke("responseChangeCameraRotation", args);
    };
    // Null and "sideways" both become 0 under toInt(), and 0 is a valid turn, so a plain
    // conversion would store a turn nobody sent.
    const QList<QVariantList> unusable = {
        {},
        {QVariant::fromValue(nullptr)},
        {QVariantMap{{"result", 1}}},
        {QVariantMap{{"result", 1}, {"rotation", QVariant::fromValue(nullptr)}}},
        {QVariantMap{{"result", 1}, {"rotation", "sideways"}}},
        {QVariantMap{{"result", 1}, {"rotation", 45}}},
        {QVariantMap{{"result", 1}, {"rotation", true}}},
    };
    // Clears the log first, so the rotation read is the one reported by this start.
    const auto previewStartsFrom = [&] {
        log->clear();
        client->attachCam();
        return log->last(C::MODEL_SUCCESS_CAM_ON).value("cam_rotation").toInt();
    };
    for (const QVariantList& args : unusable) answer(args);
    EXPECT_FALSE(stored(LocalSharedProxy::CAM_ROTATION).isValid());
    EXPECT_EQ(previewStartsFrom(), -90);

    // The turn may also come as text: "180" is stored and reads back as 180.
    answer({QVariantMap{{"result", 1}, {"rotation", "180"}}});
    EXPECT_EQ(stored(LocalSharedProxy::CAM_ROTATION).toInt(), 180);
    // The same answers again, now with 180 stored: one wrongly read as 0 would overwrite it, which
    // the first round could show only through isValid().
    for (const QVariantList& args : unusable) answer(args);
    EXPECT_EQ(stored(LocalSharedProxy::CAM_ROTATION).toInt(), 180);
    EXPECT_EQ(previewStartsFrom(), 180);
    // An answer without a result field is accepted too, and 0 counts as a turn of its own, not as
    // a missing one.
    answer({QVariantMap{{"rotation", 0}}});
    EXPECT_EQ(previewStartsFrom(), 0);
}

// Background rules touch only a microphone last switched on.
TEST_F(DeviceTest, BackgroundMutesAndRestoresOnlyAMicrophoneLastOn) {
    media::Microphone* microphone = devices().mic();
    core->sendNotification(C::VIEW_SET_MIC_ON_OFF, {{"micStatusOn", true}});
    EXPECT_EQ(microphone->gain(), 60);
    core->deactivate();
    EXPECT_EQ(microphone->gain(), 0);
    // The background mute changes only the gain; this flag stays true, and the return to 60
    // depends on it.
    EXPECT_TRUE(devices().vo.micLastStatusOn);
    core->activate();
    EXPECT_EQ(microphone->gain(), 60);

    core->sendNotification(C::VIEW_SET_MIC_ON_OFF, {{"micStatusOn", false}});
    EXPECT_EQ(log->names().last(), C::VIEW_SET_MIC_ON_OFF);
    // The count runs from SetUp, so it also shows that the background mute and the switch-off
    // together report just one MODEL_SUCCESS_MIC_OFF.
    EXPECT_EQ(log->count(C::MODEL_SUCCESS_MIC_OFF), 1);
    core->deactivate();
    core->activate();
    EXPECT_EQ(microphone->gain(), 0);

    // The time-out marks it off, so the return leaves it muted.
    core->sendNotification(C::VIEW_SET_MIC_ON_OFF, {{"micStatusOn", true}});
    core->deactivateTimeOut();
    core->activateTimeOut();
    EXPECT_EQ(microphone->gain(), 0);
    EXPECT_FALSE(devices().vo.micLastStatusOn);
}

TEST_F(DeviceTest, CloseProcessForgetsTheDevicesButNotTheCameraChoice) {
    changeCamera(0);
    devices().mic();
    // Set to false so that finding it true afterwards shows that closing resets it.
    devices().vo.micLastStatusOn = false;
    core->closeProcess();
    EXPECT_EQ(devices().vo.camera, nullptr);
    EXPECT_EQ(devices().vo.microphone, nullptr);
    EXPECT_TRUE(devices().vo.micLastStatusOn);
    EXPECT_EQ(devices().getCurrentCamNumber(), 0);
}

TEST(ReleaseStepTest, AFailingStepDoesNotStopTheNext) {
    bool second = false;
    // An exception that escaped run() would end the test here, before the second step.
    ReleaseStep::run([] { throw std::runtime_error("stream would not close"); });
    ReleaseStep::run([&] { second = true; });
    EXPECT_TRUE(second);
}

class NoPermissionDeviceTest : public DeviceTest {
protected:
    // The denial has to be in the script handed to the base, since SetUp() boots with it.
    NoPermissionDeviceTest() : DeviceTest(withoutPermission()) {}
};

// Without permission nothing is held or switched, and the camera start still reports.
TEST_F(NoPermissionDeviceTest, NothingIsHeldAndTheCameraStartStillReports) {
    proxy<RtmpProxy>()->attachCam();
    proxy<RtmpProxy>()->setMic();
    core->sendNotification(C::VIEW_SET_MIC_ON_OFF, {{"micStatusOn", true}});
    // The exact list shows that neither setMic() nor the switch-on request reported a microphone
    // success.
    EXPECT_EQ(log->names(), (QStringList{C::MODEL_SUCCESS_CAM_ON, C::VIEW_SET_MIC_ON_OFF}));
    EXPECT_EQ(log->last(C::MODEL_SUCCESS_CAM_ON).value("cam").value<media::Camera*>(), nullptr);
    EXPECT_EQ(devices().cam(), nullptr);
    EXPECT_EQ(devices().mic(), nullptr);
    // Listing needs no permission: the names still arrive although cam() gives null.
    core->sendNotification(C::VIEW_GET_CAMERA_INFO);
    EXPECT_EQ(CameraListBody::names(log->last(C::CONTROLLER_SUCCESS_GET_CAMERA_INFO)),
              Script().cameraNames);
}

}  // namespace
