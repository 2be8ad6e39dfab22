/*
 * Runs the synthetic media backend's cameras through lookup, capture, mode setting and a denied
 * permission. Each test builds its own scoped backend, from the default script or an edited one,
 * so camera state does not carry over between tests. Frames arrive as signals while the Qt event
 * loop runs, so the tests attach a spy before starting a camera and then wait. Where picture
 * content matters, the frames go through the scaler to become comparable RGB images.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include "platform/media/ScopedMediaBackend.h"
#include "platform/media/VideoFrameScaler.h"

namespace {

using media::PermissionStatus;
using media::ScopedMediaBackend;
using media::SyntheticMediaBackend;

TEST(SyntheticCameras, DefaultScriptListsTwoNamedCamerasWithStableHandles) {
    ScopedMediaBackend scope;
    auto& backend = scope.backend();
    EXPECT_TRUE(backend.isCameraSupported());
    EXPECT_EQ(backend.cameraNames(), (QStringList{"Synthetic Front", "Synthetic Back"}));

    media::Camera* front = backend.camera(0);
    media::Camera* back = backend.camera(1);
    ASSERT_NE(front, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(backend.camera(0), front);
    EXPECT_EQ(backend.camera(1), back);
    EXPECT_NE(front, back);
    EXPECT_EQ(back->index(), 1);
    EXPECT_EQ(back->name(), QStringLiteral("Synthetic Back"));
    EXPECT_EQ(backend.defaultCamera(), front);
    // Indexes just outside the two cameras, -1 and 2, give null instead of the nearest camera.
    EXPECT_EQ(backend.camera(-1), nullptr);
    EXPECT_EQ(backend.camera(2), nullptr);
}

TEST(SyntheticCameras, UnsupportedCaptureListsNothing) {
    SyntheticMediaBackend::Script script;
    script.cameraSupported = false;
    ScopedMediaBackend scope(script);
    EXPECT_FALSE(scope.backend().isCameraSupported());
    EXPECT_TRUE(scope.backend().cameraNames().isEmpty());
    EXPECT_EQ(scope.backend().defaultCamera(), nullptr);
}

TEST(SyntheticCameras, DeliversMovingFramesAtTheConfiguredSizeAndRate) {
    ScopedMediaBackend scope;
    media::Camera* camera = scope.backend().camera(1);
    camera->setMode(320, 240, 20);
    EXPECT_EQ(camera->width(), 320);
    EXPECT_EQ(camera->height(), 240);
    EXPECT_DOUBLE_EQ(camera->fps(), 20);

    QSignalSpy frames(camera, &media::Camera::frameReady);
    QElapsedTimer clock;
    clock.start();
    camera->start();
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 10, 5000);
    // Ten frames at 20 per second take about half a second. The limits of 5 and 30 are wide
    // because timers drift on a loaded machine.
    const double perSecond = frames.count() * 1000.0 / clock.elapsed();
    EXPECT_GT(perSecond, 5.0);
    EXPECT_LT(perSecond, 30.0);

    media::VideoFrameScaler scaler;
    const QImage first = scaler.toRgb(frames.first().first().value<QVideoFrame>(), {});
    const QImage latest = scaler.toRgb(camera->currentFrame(), {});
    EXPECT_EQ(first.size(), QSize(320, 240));
    EXPECT_EQ(latest.size(), QSize(320, 240));
    // Equal sizes but different pixels show that the picture moves, so a camera repeating one
    // still frame would fail here.
    EXPECT_NE(first, latest);

    camera->stop();
    const int stoppedAt = frames.count();
    // At 20 frames per second, 150 ms would bring about three more frames if the camera were still
    // running.
    QTest::qWait(150);
    EXPECT_EQ(frames.count(), stoppedAt);
}

TEST(SyntheticCameras, UnusableModeKeepsThePreviousOne) {
    ScopedMediaBackend scope;
    media::Camera* camera = scope.backend().camera(0);
    camera->setMode(640, 480, 15);
    // Size and rate are all unusable here, and the mode set just before must survive whole.
    camera->setMode(0, -1, 0);
    EXPECT_EQ(camera->width(), 640);
    EXPECT_EQ(camera->height(), 480);
    EXPECT_DOUBLE_EQ(camera->fps(), 15);
}

TEST(SyntheticCameras, DeniedCameraIsMutedAndSendsNoFrames) {
    SyntheticMediaBackend::Script script;
    script.cameraPermission.initial = PermissionStatus::Denied;
    ScopedMediaBackend scope(script);
    media::Camera* camera = scope.backend().camera(0);
    EXPECT_TRUE(camera->muted());
    EXPECT_EQ(camera->permissionStatus(), PermissionStatus::Denied);

    QSignalSpy frames(camera, &media::Camera::frameReady);
    camera->setMode(160, 120, 30);
    camera->start();
    QTest::qWait(200);
    EXPECT_EQ(frames.count(), 0);
}

}  // namespace
