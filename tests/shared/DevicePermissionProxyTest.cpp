/*
 * Checks when the camera and microphone permission helpers run their stored callback, and that
 * they run it no more than once. A scripted media backend plays the platform: its script fixes the
 * starting status and what a request does, and answerNow delivers a late answer. The tests follow
 * one order: install the backend, create the helper, store the callback, request, then answer.
 * They cover answers known at once, answers that come later, a helper released before or during
 * the answer, and a microphone callback stored from inside the camera one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "aud/model/Aud_DevicePermissionProxy.h"
#include "platform/media/ScopedMediaBackend.h"
#include "pub/model/Pub_DevicePermissionProxy.h"

namespace {

using media::DeviceKind;
using media::PermissionStatus;
using media::ScriptedPermission;
using OnRequest = ScriptedPermission::OnRequest;

// One device kind of the helper, so each case runs for the camera and the microphone alike.
struct Kind {
    DeviceKind kind;
    const char* name;

    // Only the chosen branch of the conditional is evaluated, so the callback is moved from once
    // even though std::move appears in both.
    void store(shared::DevicePermissionHelper& helper, std::function<void()> callback) const {
        kind == DeviceKind::Camera ? helper.setCamPermissionFunc(std::move(callback))
                                   : helper.setMicPermissionFunc(std::move(callback));
    }
    void request(shared::DevicePermissionHelper& helper) const {
        kind == DeviceKind::Camera ? helper.requestCamPermission() : helper.requestMicPermission();
    }
    // The query is static and takes no helper, so it tells what the permission state is apart from
    // whether a callback ran: a denied case ends with one call and false here.
    bool granted() const {
        return kind == DeviceKind::Camera ? Pub_DevicePermissionProxy::isCamPermissionGranted()
                                          : Pub_DevicePermissionProxy::isMicPermissionGranted();
    }
};

// Only the kind under test is changed; the other device keeps the script's defaults. A missing
// device is expressed by emptying the name list, which is separate from the kind being
// unsupported.
media::SyntheticMediaBackend::Script scriptFor(DeviceKind kind, bool supported, bool hasDevice,
                                               ScriptedPermission::Script permission) {
    media::SyntheticMediaBackend::Script script;
    if (kind == DeviceKind::Camera) {
        script.cameraSupported = supported;
        script.cameraPermission = permission;
        if (!hasDevice) script.cameraNames.clear();
    } else {
        script.microphoneSupported = supported;
        script.microphonePermission = permission;
        if (!hasDevice) script.microphoneNames.clear();
    }
    return script;
}

// One row of the state table. The three call counts are running totals, not increments, so 1, 1, 1
// means that the callback ran while being stored and never again.
struct StateCase {
    const char* name;
    bool supported;
    bool hasDevice;
    PermissionStatus initial;
    OnRequest onRequest;
    int callsAfterStore;
    int callsAfterRequest;
    // The user's answer delivered after the request, if the platform is still asking.
    PermissionStatus userAnswer;
    int callsAtEnd;
    bool grantedAtEnd;
};

class PermissionStateTest : public ::testing::TestWithParam<std::tuple<StateCase, Kind>> {};

// The helper is used as every caller uses it: store the callback, then request while unknown.
TEST_P(PermissionStateTest, CallbackRunsOnceWhenTheAnswerIsKnown) {
    const auto& [c, kind] = GetParam();
    media::ScopedMediaBackend media(
        scriptFor(kind.kind, c.supported, c.hasDevice, {c.initial, c.onRequest, 0}));
    Pub_DevicePermissionProxy helper;
    int calls = 0;
    // Storing may already run the callback: when the status is Granted or Denied beforehand, the
    // count is 1 here and the request below must not add to it.
    kind.store(helper, [&calls] { ++calls; });
    EXPECT_EQ(calls, c.callsAfterStore);
    kind.request(helper);
    EXPECT_EQ(calls, c.callsAfterRequest);
    // Unknown in the table means that the user gives no answer in this case, so nothing is
    // delivered.
    if (c.userAnswer != PermissionStatus::Unknown) {
        media.synthetic().scriptedPermission(kind.kind).answerNow(c.userAnswer);
        // A platform may report the same answer again; the asking is over by then.
        media.synthetic().scriptedPermission(kind.kind).answerNow(c.userAnswer);
    }
    EXPECT_EQ(calls, c.callsAtEnd);
    EXPECT_EQ(kind.granted(), c.grantedAtEnd);
}

// UnknownThenGranted reads 0 after storing, 0 after the request because Hold leaves it open, then
// 1 once Granted arrives, and the repeated answer must not make it 2. Unsupported, RequestFails
// and NoDevice have nobody to wait for, so the request itself brings the count to 1 while the
// permission stays not granted.
const StateCase stateCases[] = {
    {"Unsupported", false, true, PermissionStatus::Unknown, OnRequest::Hold, 0, 1,
     PermissionStatus::Unknown, 1, false},
    {"AlreadyGranted", true, true, PermissionStatus::Granted, OnRequest::Hold, 1, 1,
     PermissionStatus::Unknown, 1, true},
    {"AlreadyDenied", true, true, PermissionStatus::Denied, OnRequest::Hold, 1, 1,
     PermissionStatus::Unknown, 1, false},
    {"UnknownThenGranted", true, true, PermissionStatus::Unknown, OnRequest::Hold, 0, 0,
     PermissionStatus::Granted, 1, true},
    {"UnknownThenDenied", true, true, PermissionStatus::Unknown, OnRequest::Hold, 0, 0,
     PermissionStatus::Denied, 1, false},
    {"RequestFails", true, true, PermissionStatus::Unknown, OnRequest::Fail, 0, 1,
     PermissionStatus::Unknown, 1, false},
    {"NoDevice", true, false, PermissionStatus::Unknown, OnRequest::Hold, 0, 1,
     PermissionStatus::Unknown, 1, false},
};

// Combine pairs each row with both kinds, giving names such as NoDeviceCamera. The parts are
// joined without a separator, and each resulting name must be unique and made of characters gtest
// accepts.
INSTANTIATE_TEST_SUITE_P(
    Cases, PermissionStateTest,
    ::testing::Combine(::testing::ValuesIn(stateCases),
                       ::testing::Values(Kind{DeviceKind::Camera, "Camera"},
                                         Kind{DeviceKind::Microphone, "Microphone"})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

class PermissionReleaseTest : public ::testing::TestWithParam<Kind> {
protected:
    // Hold keeps the request open, so the callback can only be triggered by the test's own
    // answerNow, after the helper has been released or while it is being released.
    media::SyntheticMediaBackend::Script waiting() const {
        return scriptFor(GetParam().kind, true, true,
                         {PermissionStatus::Unknown, OnRequest::Hold, 0});
    }
};

TEST_P(PermissionReleaseTest, AnswerAfterDeallocRunsNothing) {
    media::ScopedMediaBackend media(waiting());
    Aud_DevicePermissionProxy helper;
    int calls = 0;
    GetParam().store(helper, [&calls] { ++calls; });
    GetParam().request(helper);
    // The helper object is still alive here; dealloc alone must cut the tie between the pending
    // request and the callback.
    helper.dealloc();
    media.synthetic().scriptedPermission(GetParam().kind).answerNow(PermissionStatus::Granted);
    EXPECT_EQ(calls, 0);
}

TEST_P(PermissionReleaseTest, AnswerAfterTheHelperIsGoneIsHarmless) {
    media::ScopedMediaBackend media(waiting());
    int calls = 0;
    {
        // The inner scope destroys the helper without dealloc while the backend and the counter
        // live on, so the late answer reaches a request whose owner no longer exists.
        Aud_DevicePermissionProxy helper;
        GetParam().store(helper, [&calls] { ++calls; });
        GetParam().request(helper);
    }
    media.synthetic().scriptedPermission(GetParam().kind).answerNow(PermissionStatus::Denied);
    EXPECT_EQ(calls, 0);
}

// The permission command releases the helper from inside its last callback.
TEST_P(PermissionReleaseTest, CallbackMayReleaseTheHelper) {
    media::ScopedMediaBackend media(waiting());
    auto helper = std::make_unique<Pub_DevicePermissionProxy>();
    // The callback holds this token by value and reads it after destroying the helper that stored
    // the callback. Seeing 7 therefore requires the running function object to outlive the helper,
    // for instance by being moved out or copied before the call; run in place, its captures would
    // be gone by then.
    auto token = std::make_shared<int>(7);
    int seen = 0;
    GetParam().store(*helper, [&helper, &seen, token] {
        helper->dealloc();
        helper.reset();
        seen = *token;
    });
    GetParam().request(*helper);
    media.synthetic().scriptedPermission(GetParam().kind).answerNow(PermissionStatus::Granted);
    EXPECT_EQ(helper, nullptr);
    EXPECT_EQ(seen, 7);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PermissionReleaseTest,
                         ::testing::Values(Kind{DeviceKind::Camera, "Camera"},
                                           Kind{DeviceKind::Microphone, "Microphone"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The permission command's chain: the camera answer stores the microphone callback, the
// microphone answer ends the asking.
TEST(PermissionChainTest, BothAnswersKnownFinishWithinTheCall) {
    // No request is made in this test. With Denied already known, setCamPermissionFunc runs its
    // callback at once, which stores the microphone callback, and that runs at once as well
    // because Granted is known. So done is true before the outer call returns.
    media::SyntheticMediaBackend::Script script;
    script.cameraPermission.initial = PermissionStatus::Denied;
    script.microphonePermission.initial = PermissionStatus::Granted;
    media::ScopedMediaBackend media(script);
    Pub_DevicePermissionProxy helper;
    bool done = false;
    helper.setCamPermissionFunc([&] {
        helper.setMicPermissionFunc([&] {
            helper.dealloc();
            done = true;
        });
    });
    EXPECT_TRUE(done);
    // dealloc ran while both setters were still on the call stack, so neither may put its callback
    // back into the helper on the way out.
    EXPECT_FALSE(helper.camPermissionFunc());
    EXPECT_FALSE(helper.micPermissionFunc());
}

}  // namespace
