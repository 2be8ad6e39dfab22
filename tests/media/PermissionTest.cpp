/*
 * Checks that scripted device permissions start, answer and notify as their script says, for
 * camera and microphone alike. A request returns at once whether it was accepted, and the answer
 * comes later as a status change, either from the event loop or when a test supplies it. The
 * devices follow their permission, so a camera stays muted until access is granted.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "platform/media/ScopedMediaBackend.h"

namespace {

using media::DeviceKind;
using media::PermissionStatus;
using OnRequest = media::ScriptedPermission::OnRequest;

// Separates the immediate result of the request from what follows it: requestAccepted is the
// return value, while answers and final describe the state after waiting.
struct PermissionCase {
    const char* label;
    PermissionStatus initial;
    OnRequest onRequest;
    bool requestAccepted;
    int answers;  // statusChanged emissions after the request
    PermissionStatus final;
};

class ScriptedPermissions : public ::testing::TestWithParam<PermissionCase> {};

TEST_P(ScriptedPermissions, AnswerAsScripted) {
    const auto& c = GetParam();
    for (DeviceKind kind : {DeviceKind::Camera, DeviceKind::Microphone}) {
        media::SyntheticMediaBackend::Script script;
        // A reference, so the assignment below changes the script itself. That has to happen
        // before the scope builds a backend from it.
        auto& permissionScript =
            kind == DeviceKind::Camera ? script.cameraPermission : script.microphonePermission;
        permissionScript = {c.initial, c.onRequest, 20};
        media::ScopedMediaBackend scope(script);
        media::DevicePermission& permission = scope.backend().permission(kind);
        ASSERT_EQ(permission.kind(), kind);
        EXPECT_EQ(permission.status(), c.initial);

        // Attached before the request, so that an answer given too early would be counted.
        QSignalSpy answers(&permission, &media::DevicePermission::statusChanged);
        EXPECT_EQ(permission.request(), c.requestAccepted);
        // Never answered within the request itself: callers store their callback first.
        EXPECT_EQ(answers.count(), 0);
        // Runs the event loop so a pending answer can arrive. For the cases expecting none, it
        // gives an unwanted one time to show up.
        QTest::qWait(100);
        EXPECT_EQ(answers.count(), c.answers);
        EXPECT_EQ(permission.status(), c.final);
    }
}

// The granted and denied rows script the opposite reply on purpose: a settled status stays as it
// is, and the request is accepted without any signal. With OnRequest::Fail the request returns
// false, whereas Hold accepts it but leaves the status unknown.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptedPermissions,
    ::testing::Values(PermissionCase{"granted", PermissionStatus::Granted, OnRequest::Deny, true, 0,
                                     PermissionStatus::Granted},
                      PermissionCase{"denied", PermissionStatus::Denied, OnRequest::Grant, true, 0,
                                     PermissionStatus::Denied},
                      PermissionCase{"unknownThenGranted", PermissionStatus::Unknown,
                                     OnRequest::Grant, true, 1, PermissionStatus::Granted},
                      PermissionCase{"unknownThenDenied", PermissionStatus::Unknown,
                                     OnRequest::Deny, true, 1, PermissionStatus::Denied},
                      PermissionCase{"requestFails", PermissionStatus::Unknown, OnRequest::Fail,
                                     false, 0, PermissionStatus::Unknown},
                      PermissionCase{"held", PermissionStatus::Unknown, OnRequest::Hold, true, 0,
                                     PermissionStatus::Unknown}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ScriptedPermissionsHeld, AnswerArrivesWhenTheTestGivesItAndReachesTheDevices) {
    media::SyntheticMediaBackend::Script script;
    script.cameraPermission = {PermissionStatus::Unknown, OnRequest::Hold, 0};
    media::ScopedMediaBackend scope(script);
    media::Camera* camera = scope.backend().camera(0);
    EXPECT_TRUE(camera->muted());

    QSignalSpy cameraSide(camera, &media::Camera::permissionStatusChanged);
    ASSERT_TRUE(camera->permission().request());
    // The answer reaches the camera within this call, so the count is checked next without running
    // the event loop.
    scope.synthetic().scriptedPermission(DeviceKind::Camera).answerNow(PermissionStatus::Granted);
    ASSERT_EQ(cameraSide.count(), 1);
    EXPECT_EQ(cameraSide.first().first().value<PermissionStatus>(), PermissionStatus::Granted);
    EXPECT_FALSE(camera->muted());
    // Each device kind has its own permission. The microphone keeps the granted status it has in a
    // default script, whatever happens to the camera's.
    EXPECT_EQ(scope.backend().permission(DeviceKind::Microphone).status(),
              PermissionStatus::Granted);
}

TEST(PermissionText, NamesEachStatus) {
    EXPECT_EQ(media::toString(PermissionStatus::Granted), QStringLiteral("granted"));
    EXPECT_EQ(media::toString(PermissionStatus::Denied), QStringLiteral("denied"));
    EXPECT_EQ(media::toString(PermissionStatus::Unknown), QStringLiteral("unknown"));
}

}  // namespace
