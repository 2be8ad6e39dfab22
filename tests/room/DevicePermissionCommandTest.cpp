/*
 * Runs the device permission request in a publisher or an audience core against scripted camera
 * and microphone permissions. A table row sets what is known beforehand and how a request behaves;
 * the test sends one notification, plays the user's later answers camera first, and counts the
 * recorded successes. The granted flags come from static calls on Pub_DevicePermissionProxy,
 * whichever core did the asking.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "RoomCores.h"
#include "pub/model/Pub_DevicePermissionProxy.h"

namespace {

using C = Pub_AppConst;
using media::DeviceKind;
using media::PermissionStatus;
using OnRequest = media::ScriptedPermission::OnRequest;
using Script = media::ScriptedPermission::Script;

// Rows are filled by position, so a new field needs its value at the same place in the table's
// rows. Swapping neighbours of one type, such as the two granted flags, would still compile.
struct PermissionCase {
    const char* name;
    Script camera;
    Script microphone;
    // False ends the camera's part without an answer: the CameraUnsupported row holds the camera
    // request, yet success is expected at once.
    bool cameraSupported;
    // Success before the trigger returns.
    bool answeredAtOnce;
    // Answers the user gives later, camera first (Unknown: none).
    PermissionStatus userCamera;
    PermissionStatus userMicrophone;
    bool cameraGranted;
    bool microphoneGranted;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PermissionCase.
void PrintTo(const PermissionCase& c, std::ostream* os) {
    *os << c.name;
}

class DevicePermissionCommandTest
    : public ::testing::TestWithParam<std::tuple<PermissionCase, bool>> {};

// Each core asks camera first, then microphone, and reports success exactly once whatever
// the answers; a command left waiting stays alive through its helper's callbacks.
TEST_P(DevicePermissionCommandTest, SuccessFollowsBothAnswersOnce) {
    const auto& [c, publisher] = GetParam();
    media::SyntheticMediaBackend::Script script;
    script.cameraPermission = c.camera;
    script.microphonePermission = c.microphone;
    script.cameraSupported = c.cameraSupported;
    // The test counts recorded answers as successes, which relies on this list naming the success
    // notification alone.
    RoomCores cores(script, {C::CONTROLLER_SUCCESS_GET_DEVICE_PERMISSION});
    auto& permissions = cores.media.synthetic();
    mvc::Facade* core =
        publisher ? static_cast<mvc::Facade*>(cores.pub) : static_cast<mvc::Facade*>(cores.aud);
    const auto& answers = publisher ? *cores.pubAnswers : *cores.audAnswers;

    // The publisher's constant is sent to the audience core too, so both roles have to listen to
    // the same name.
    core->sendNotification(C::VIEW_GET_DEVICE_PERMISSION);
    EXPECT_EQ(answers.answers().size(), c.answeredAtOnce ? 1u : 0u);
    // A row with a camera answer must hold its microphone request, or success would already be
    // there at the check below.
    if (c.userCamera != PermissionStatus::Unknown) {
        permissions.scriptedPermission(DeviceKind::Camera).answerNow(c.userCamera);
        EXPECT_TRUE(answers.answers().empty()) << "the microphone is still asked";
    }
    if (c.userMicrophone != PermissionStatus::Unknown) {
        permissions.scriptedPermission(DeviceKind::Microphone).answerNow(c.userMicrophone);
    }
    // Runs the event loop so that an answer given by the script itself can arrive, and so that an
    // extra success would show up.
    QTest::qWait(10);
    EXPECT_EQ(answers.answers().size(), 1u);
    EXPECT_EQ(Pub_DevicePermissionProxy::isCamPermissionGranted(), c.cameraGranted);
    EXPECT_EQ(Pub_DevicePermissionProxy::isMicPermissionGranted(), c.microphoneGranted);

    // A late repeat of an answer reaches no helper any more.
    permissions.scriptedPermission(DeviceKind::Camera).answerNow(PermissionStatus::Granted);
    permissions.scriptedPermission(DeviceKind::Microphone).answerNow(PermissionStatus::Granted);
    EXPECT_EQ(answers.answers().size(), 1u);
}

constexpr auto U = PermissionStatus::Unknown;
constexpr auto G = PermissionStatus::Granted;
constexpr auto D = PermissionStatus::Denied;

// Seven rows times two roles give fourteen tests. In the last row the camera is already denied and
// the microphone's scripted grant comes after the trigger returns: no success at first, one after
// the wait, flags false and true.
INSTANTIATE_TEST_SUITE_P(
    Cases, DevicePermissionCommandTest,
    ::testing::Combine(
        ::testing::Values(
            PermissionCase{"BothKnownGranted", {G}, {G}, true, true, U, U, true, true},
            PermissionCase{"BothKnownDenied", {D}, {D}, true, true, U, U, false, false},
            PermissionCase{"CameraRequestFailsAtOnce",
                           {U, OnRequest::Fail},
                           {G},
                           true,
                           true,
                           U,
                           U,
                           false,
                           true},
            PermissionCase{
                "CameraUnsupported", {U, OnRequest::Hold}, {G}, false, true, U, U, false, true},
            PermissionCase{"UnknownThenAnsweredLater",
                           {U, OnRequest::Hold},
                           {U, OnRequest::Hold},
                           true,
                           false,
                           G,
                           G,
                           true,
                           true},
            PermissionCase{"CameraGrantedMicrophoneDeniedLater",
                           {U, OnRequest::Hold},
                           {U, OnRequest::Hold},
                           true,
                           false,
                           G,
                           D,
                           true,
                           false},
            PermissionCase{"CameraKnownMicrophoneAnsweredByTheScript",
                           {D},
                           {U, OnRequest::Grant},
                           true,
                           false,
                           U,
                           U,
                           false,
                           true}),
        ::testing::Bool()),
    [](const auto& info) {
        // Both roles share a row name, so the suffix keeps test names unique, as in
        // BothKnownDenied_Pub and BothKnownDenied_Aud.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "_Pub" : "_Aud");
    });

}  // namespace
