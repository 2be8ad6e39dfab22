/*
 * Takes the client through whole video chats with synthetic partners: inviting, being called,
 * streaming, texting, ending, losing the connection and being closed by a room launch. The tests
 * send view notifications, wait for the model's notifications in `log`, and then compare the
 * proxies' state with the calls the server received. Media is checked at both ends, by decoding
 * the stream the client plays and by playing the client's own stream back from the server. State
 * checked straight after `send` has to change synchronously, while anything that depends on the
 * server is awaited first. Chats after the first on one connection need higher counts or a cleared
 * log.
 */
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QTest>

#include "CallSessionTest.h"
#include "app/constant/AppConst.h"
#include "app/constant/MsgConst.h"
#include "app/model/AccountVoProxy.h"
#include "app/model/DeviceProxy.h"
#include "app/model/LocalSharedProxy.h"
#include "app/model/RtmpProxy.h"
#include "app/model/XMLDataProxy.h"
#include "platform/media/CameraStreamSource.h"
#include "platform/media/MediaClock.h"
#include "platform/media/Microphone.h"
#include "pub/Pub_ApplicationFacade.h"
#include "shell/Application.h"

namespace {

using C = AppConst;
// An upper bound, not a delay: the frame waits return as soon as their condition holds.
constexpr int kFramesWaitMs = 15000;

class VideoChatTest : public CallSessionTest {
protected:
    // Signed in, invited the accepting user and in the video chat with both streams running.
    void chatWithAcceptingUser() {
        // The partner is stored before anything else because the invitation and the later checks
        // use it. A fatal assertion in this helper returns from the helper only, and the test body
        // then carries on with its next line.
        partner = addUser("accept", "ゆい");
        ASSERT_TRUE(signIn());
        ASSERT_TRUE(invite(partner));
        ASSERT_TRUE(waitFor(C::MODEL_ACCEPT_GET_ANSWER_CHAT_CALL));
        ASSERT_TRUE(waitFor(C::MODEL_SHOW_VIDEO_CHAT_VIEW));
        startVideoChat();
    }
    // Returns a reference into the proxy, so a check sees the state at that moment and not a copy
    // taken earlier.
    RtmpVO& call() { return proxy<RtmpProxy>()->vo; }

    QString partner;
};

TEST_F(VideoChatTest, AcceptedInvitationPublishesAndPlaysRealPictures) {
    chatWithAcceptingUser();
    // The whole object is compared, so an extra or missing field fails as well as a wrong hash.
    EXPECT_EQ(callsNamed("requestChatCall")[0].toObject().value("record").toObject(),
              (QJsonObject{{"answer_client_hash", partner}, {"caller_client_hash", ownHash()}}));
    // Stream keys are client hashes: the client publishes under its own and plays under its
    // partner's. The viewers further down rely on this when they play `ownHash()`.
    EXPECT_EQ(call().publishKey, ownHash());
    EXPECT_EQ(call().playKey, partner);
    EXPECT_EQ(call().partnerClientHash, partner);

    // The camera went on with the default rotation, the microphone at the connect info's gain.
    const QVariantMap camOn = log->last(C::MODEL_SUCCESS_CAM_ON);
    EXPECT_NE(camOn.value("cam").value<media::Camera*>(), nullptr);
    EXPECT_EQ(camOn.value("cam_rotation").toInt(), -90);
    EXPECT_EQ(camOn.value("current_cam_number").toInt(), 1);
    EXPECT_EQ(log->count(C::MODEL_SUCCESS_MIC_ON), 1);
    // The expected gain is converted from the connect info by the same helper type, so the test
    // follows the configured value instead of repeating a number.
    EXPECT_EQ(proxy<DeviceProxy>()->mic()->gain(),
              XMLDataVO::numberOf(proxy<XMLDataProxy>()->vo.micGain));

    // The partner's moving picture, decoded from the stream the core plays.
    ASSERT_TRUE(waitFor(C::MODEL_SUCCESS_PLAY));
    auto* played = log->last(C::MODEL_SUCCESS_PLAY).value("nsPlay").value<rtmp::NetStream*>();
    // The cast gives null when the notification holds no stream of this type, and the player below
    // needs a real one.
    ASSERT_NE(played, nullptr);
    media::StreamPlayer partnerPicture(*played);
    // Asking for three frames means that a single picture at the start is not enough to pass.
    EXPECT_TRUE(QTest::qWaitFor([&] { return partnerPicture.videoSink().frameCount() >= 3; },
                                kFramesWaitMs));
    // And the own camera, as the partner's side of the call server receives it.
    CallStreamViewer own;
    ASSERT_TRUE(own.play(server_->callPort(), ownHash()));
    EXPECT_TRUE(own.waitForFrames(3, kFramesWaitMs));
}

TEST_F(VideoChatTest, TextLinesGoBothWaysAndComeBackToTheSender) {
    chatWithAcceptingUser();
    // The synthetic partner greets first.
    ASSERT_TRUE(waitFor(C::MODEL_GET_MESSAGE));
    EXPECT_TRUE(log->last(C::MODEL_GET_MESSAGE).value("message").toString().contains("ゆい"));
    send(C::VIEW_REQUEST_SEND_MESSAGE, {{"msg", "はじめまして"}});
    ASSERT_TRUE(waitFor(C::MODEL_SUCCESS_SEND_MESSAGE));
    EXPECT_EQ(callsNamed("requestSendMessage")[0].toObject().value("record").toObject(),
              (QJsonObject{{"msg", "はじめまして"}, {"client_hash", partner}}));
    // Three messages in total are expected: the greeting, the sent line coming back, and the
    // partner's reply quoting it.
    ASSERT_TRUE(waitFor(C::MODEL_GET_MESSAGE, 3));
    QStringList lines;
    // `last` would show only the final message, so the entries are walked in order to check the
    // sequence too.
    for (const auto& entry : log->entries) {
        if (entry.name == C::MODEL_GET_MESSAGE) lines.append(entry.body.value("message").toString());
    }
    // `mid(1)` skips the greeting, whose exact text is not fixed here, and leaves the echo
    // followed by the reply.
    EXPECT_EQ(lines.mid(1), (QStringList{"はじめまして", "「はじめまして」ですね。"}));
}

TEST_F(VideoChatTest, CameraOffOnAndRotationWaitForTheServersAnswer) {
    chatWithAcceptingUser();
    send(C::VIEW_REQUEST_CHANGE_CAMERA_ON_OFF);
    EXPECT_TRUE(proxy<DeviceProxy>()->vo.camLastStatusOn);  // nothing before the answer
    ASSERT_TRUE(waitFor(C::MODEL_SUCCESS_CAM_OFF));
    EXPECT_FALSE(proxy<DeviceProxy>()->vo.camLastStatusOn);
    send(C::VIEW_REQUEST_CHANGE_CAMERA_ON_OFF);
    // The second notification is awaited because starting the chat already logged the first one.
    ASSERT_TRUE(waitFor(C::MODEL_SUCCESS_CAM_ON, 2));
    EXPECT_EQ(proxy<LocalSharedProxy>()->getValue(LocalSharedProxy::CAM_NUMBER).toInt(), 1);

    send(C::VIEW_REQUEST_CHANGE_CAMERA_ROTATION, {{"rotation", 180}});
    ASSERT_TRUE(waitFor(C::MODEL_SUCCESS_REQUEST_CHANGE_CAMERA_ROTATION));
    EXPECT_EQ(proxy<LocalSharedProxy>()->getValue(LocalSharedProxy::CAM_ROTATION).toInt(), 180);
    // The rotation goes out with the camera number and the partner's hash added; the view supplied
    // the angle alone.
    EXPECT_EQ(callsNamed("requestChangeCameraRotation")[0].toObject().value("record").toObject(),
              (QJsonObject{{"rotation", 180}, {"cam_number", 1}, {"client_hash", partner}}));
}

TEST_F(VideoChatTest, EndingTheChatReleasesTheKeysAndKeepsTheConnection) {
    chatWithAcceptingUser();
    send(C::VIEW_REQUEST_END_CHAT);
    ASSERT_TRUE(waitFor(C::MODEL_SUCCESS_REQUEST_END_CHAT));
    // Ending takes two steps: the server confirms the end, then this notification clears the local
    // state. The checks that follow do not wait, so the clearing has to be done when `send`
    // returns.
    send(C::VIEW_END_VIDEO_CHAT);
    EXPECT_EQ(log->count(C::CONTROLLER_SUCCESS_END_VIDEO_CHAT), 1);
    EXPECT_TRUE(call().publishKey.isEmpty());
    EXPECT_TRUE(call().playKey.isEmpty());
    EXPECT_TRUE(call().partnerClientHash.isEmpty());
    // The request itself is the newest entry, which means the notifications raised while handling
    // it were logged before it, the controller's success among them.
    EXPECT_EQ(log->entries.back().name, C::VIEW_END_VIDEO_CHAT);
    EXPECT_EQ(log->last(C::MODEL_SUCCESS_MIC_OFF).size(), 0);
    EXPECT_FALSE(proxy<DeviceProxy>()->vo.micLastStatusOn);
    EXPECT_TRUE(proxy<RtmpProxy>()->connected());

    // The next chat on the same connection runs again.
    ASSERT_TRUE(invite(partner));
    // The log was not cleared, so the first chat's entry is still there and the new one is the
    // second.
    ASSERT_TRUE(waitFor(C::MODEL_SHOW_VIDEO_CHAT_VIEW, 2));
    startVideoChat();
    EXPECT_EQ(call().publishKey, ownHash());
}

TEST_F(VideoChatTest, ThePartnersEndIsReported) {
    chatWithAcceptingUser();
    server_->callControl("push", {{"name", "getEndChat"}, {"target", ownHash()}});
    ASSERT_TRUE(waitFor(C::MODEL_GET_PARTNER_END_CHAT));
}

TEST_F(VideoChatTest, RefusedInvitationSaysSo) {
    const QString haruto = addUser("refuse", "はると");
    ASSERT_TRUE(signIn());
    // A true result means only that the invitation went through; the refusal arrives later as its
    // own notification.
    ASSERT_TRUE(invite(haruto));
    ASSERT_TRUE(waitFor(C::MODEL_DENY_GET_ANSWER_CHAT_CALL));
    EXPECT_EQ(log->last(C::MODEL_DENY_GET_ANSWER_CHAT_CALL).value("message"),
              MsgConst::MSG_DENY_CHAT_CALL);
    // Meaningful only after the denial has been heard, since before that the view might still have
    // been about to open.
    EXPECT_EQ(log->count(C::MODEL_SHOW_VIDEO_CHAT_VIEW), 0);
}

TEST_F(VideoChatTest, CancelledInvitationReachesTheInvitedUser) {
    const QString mio = addUser("ignore", "みお");
    ASSERT_TRUE(signIn());
    ASSERT_TRUE(invite(mio));
    // Sent without waiting for any answer, so the cancellation concerns an invitation that is
    // still open.
    send(C::VIEW_REQUEST_STOP_CHAT_CALL, {{"answer_client_hash", mio}});
    ASSERT_TRUE(waitFor(C::MODEL_SUCCESS_REQUEST_STOP_CHAT_CALL));
    EXPECT_EQ(callsNamed("requestStopChatCall")[0].toObject().value("record").toObject(),
              (QJsonObject{{"answer_client_hash", mio}, {"caller_client_hash", ownHash()}}));
}

// Called by a synthetic user: the caller becomes the partner and the accepted call starts.
TEST_F(VideoChatTest, AnIncomingCallAcceptedStartsTheChat) {
    const QString yui = addUser("accept", "ゆい");
    ASSERT_TRUE(signIn());
    server_->callControl("invite", {{"from", yui}, {"to", ownHash()}});
    ASSERT_TRUE(waitFor(C::MODEL_GET_CHAT_CALL));
    EXPECT_EQ(log->last(C::MODEL_GET_CHAT_CALL).value("caller_handle_name"), "ゆい");
    // The caller is stored as partner when the call is reported, before the user decides. The
    // answer sent next therefore needs to carry only the result.
    EXPECT_EQ(call().partnerClientHash, yui);
    send(C::VIEW_REQUEST_ANSWER_CHAT_CALL, {{"result", C::CHAT_CALL_ACCEPT}});
    ASSERT_TRUE(waitFor(C::MODEL_SHOW_VIDEO_CHAT_VIEW));
    EXPECT_EQ(call().playKey, yui);
}

TEST_F(VideoChatTest, ARefusedIncomingCallForgetsThePartner) {
    const QString yui = addUser("accept", "ゆい");
    ASSERT_TRUE(signIn());
    server_->callControl("invite", {{"from", yui}, {"to", ownHash()}});
    ASSERT_TRUE(waitFor(C::MODEL_GET_CHAT_CALL));
    send(C::VIEW_REQUEST_ANSWER_CHAT_CALL, {{"result", C::CHAT_CALL_DENY}});
    // The partner is forgotten during `send`, not when the server replies. The refusal below still
    // names the caller, so the hash has to be taken before it is cleared.
    EXPECT_TRUE(call().partnerClientHash.isEmpty());
    ASSERT_TRUE(waitForServerCall("requestAnswerChatCall"));
    // A denial travels as the number 0 together with the caller's hash.
    EXPECT_EQ(callsNamed("requestAnswerChatCall")[0].toObject().value("record").toObject(),
              (QJsonObject{{"result", 0}, {"caller_client_hash", yui}}));
}

TEST_F(VideoChatTest, ABlockedCallerIsRefusedWithoutShowingAnything) {
    const QString mio = addUser("accept", "みお");
    ASSERT_TRUE(signIn());
    send(C::VIEW_ADD_BLOCK_USER, {{"client_hash", mio}});
    server_->callControl("invite", {{"from", mio}, {"to", ownHash()}});
    // A blocked call leaves nothing in the log to wait for, so the automatic refusal reaching the
    // server marks the point where the call has been handled.
    ASSERT_TRUE(waitForServerCall("requestAnswerChatCall"));
    EXPECT_EQ(callsNamed("requestAnswerChatCall")[0].toObject().value("record").toObject(),
              (QJsonObject{{"result", 0}, {"caller_client_hash", mio}}));
    EXPECT_EQ(log->count(C::MODEL_GET_CHAT_CALL), 0);
    EXPECT_TRUE(call().partnerClientHash.isEmpty());
}

// Two callers: the first one's giving up must not close the second one's invitation.
TEST_F(VideoChatTest, OnlyTheCurrentCallersGivingUpIsReported) {
    const QString first = addUser("accept", "ゆい");
    const QString second = addUser("accept", "みお");
    ASSERT_TRUE(signIn());
    server_->callControl("invite", {{"from", first}, {"to", ownHash()}});
    server_->callControl("invite", {{"from", second}, {"to", ownHash()}});
    ASSERT_TRUE(waitFor(C::MODEL_GET_CHAT_CALL, 2));
    // The later caller replaces the earlier one as partner, and that decides which give-up counts
    // below.
    EXPECT_EQ(call().partnerClientHash, second);
    server_->callControl("invite", {{"from", first}, {"to", ownHash()}, {"action", "stop"}});
    server_->callControl("invite", {{"from", second}, {"to", ownHash()}, {"action", "stop"}});
    // A push behind both on the same connection: once it is heard, so are both give-ups.
    server_->callControl("push", {{"name", "getDelClient"},
                                  {"target", ownHash()},
                                  {"args", QJsonArray{QJsonObject{{"client_hash", "nobody"}}}}});
    ASSERT_TRUE(waitFor(C::MODEL_DELETE_ONLINE_CLIENT));
    // Two give-ups must lead to one report: the first caller is no longer the partner and is
    // passed over, the second still is. A count of 2 would mean that the first one had closed the
    // second's invitation.
    EXPECT_EQ(log->count(C::MODEL_GET_STOP_CHAT_CALL), 1);
}

// A room launched by URL during a video chat, through the launch shell: the close process
// releases the call server's streams and connection and the devices before the room core
// starts, and the server sees the user leave.
TEST_F(VideoChatTest, ARoomLaunchedDuringAChatReleasesEverythingFirst) {
    shell::Application* app = shell::Application::getInstance();
    // The shell is a shared instance, so it is put back to its starting state before the launch
    // and again at the end.
    app->reset();
    app->invoke({{}, runtime::Invocation::REASON_STANDARD}, nullptr);  // the plain launch
    chatWithAcceptingUser();
    // Cleared so that the comparison below sees only what the room launch causes.
    log->clear();
    const QString query =
        QStringLiteral("boot_mode=1&url=%1&hash=performer").arg(server_->siteRoot());
    app->invoke({{query}, runtime::Invocation::REASON_OPEN_URL}, nullptr);
    // The close notification must be the only one: shutting down is not to announce an ended chat,
    // a camera switched off or a lost connection to the views.
    EXPECT_EQ(log->names(), QStringList{C::CLOSE_PROCESS});
    // Checked without a wait, so closing and starting the room core both happen within `invoke`.
    EXPECT_TRUE(mvc::Facade::hasCore(Pub_ApplicationFacade::NAME));
    app->reset();
    // The room core is registered globally and would otherwise remain for later tests.
    mvc::Facade::removeCore(Pub_ApplicationFacade::NAME);
    EXPECT_FALSE(call().nc);
    EXPECT_FALSE(call().publishNetStream);
    EXPECT_FALSE(call().playNetStream);
    EXPECT_EQ(proxy<DeviceProxy>()->vo.camera, nullptr);
    EXPECT_EQ(proxy<DeviceProxy>()->vo.microphone, nullptr);
    const QString me = ownHash();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Looks for the own entry in the server's user list. An entry that is still online, or
            // no entry at all, counts as not yet, so the wait ends only when the server lists this
            // user as offline.
            for (const QJsonValue& user : server_->callUsers()) {
                const QJsonObject u = user.toObject();
                if (u.value("client_hash") == me) return !u.value("online").toBool();
            }
            return false;
        },
        10000));
    send(C::VIEW_REQUEST_SEND_MESSAGE, {{"msg", "まだいる？"}});
    // With the connection gone a request is answered locally by one connect error. The count
    // starts from the `clear` above.
    EXPECT_EQ(log->count(C::MODEL_CONNECT_ERROR), 1);
}

// In the background no picture goes to the partner; back in front it goes again.
TEST_F(VideoChatTest, TheCameraLeavesTheStreamInTheBackgroundAndComesBack) {
    chatWithAcceptingUser();
    CallStreamViewer partnerSide;
    ASSERT_TRUE(partnerSide.play(server_->callPort(), ownHash()));
    // Pictures must already be flowing before the switch to the background, or their absence and
    // return would show nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return partnerSide.videoMessages() >= 3; }, kFramesWaitMs));
    core->deactivate();
    // Taken after deactivation, as the mark against which the arrival time of later pictures is
    // compared.
    const quint32 leftAt = media::MediaClock::nowMs();
    // Having no sinks shows that the camera is detached from the stream at once, with no need to
    // wait and see whether pictures stop.
    EXPECT_EQ(media::CameraStreamSource::of(proxy<DeviceProxy>()->cam())->sinkCount(), 0)
        << "no video while in the background";
    // The background must not change the user's own choice, because returning to the front relies
    // on the camera still being switched on.
    EXPECT_TRUE(proxy<DeviceProxy>()->vo.camLastStatusOn) << "the user's switch stays on";
    core->activate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return partnerSide.lastVideoAt() > leftAt; }, kFramesWaitMs))
        << "the pictures go again";
    EXPECT_TRUE(partnerSide.waitForFrames(3, kFramesWaitMs));
}

// A start of chat nobody agreed to turns nothing on: pushed while the list shows, with keys of
// every shape, it opens no chat and publishes nothing.
TEST_F(VideoChatTest, AChatStartNobodyAgreedToIsDropped) {
    const QString yui = addUser("accept", "ゆい");
    ASSERT_TRUE(signIn());
    // The first entry has the very keys a real chat with this user would get, so it can be dropped
    // only because no invitation was agreed. The others have empty, numeric and absent keys.
    const QJsonArray starts{
        QJsonObject{{"publish_key", ownHash()}, {"play_key", yui}},
        QJsonObject{{"publish_key", ""}, {"play_key", ""}},
        QJsonObject{{"publish_key", 1}, {"play_key", 2}},
        QJsonObject{},
    };
    for (const QJsonValue& start : starts) {
        server_->callControl("push", {{"name", "getStartChat"}, {"args", QJsonArray{start}},
                                      {"target", ownHash()}});
    }
    // An announcement sent after them arrives after them.
    server_->callControl("push", {{"name", "getPartnerCamOn"}, {"target", ownHash()}});
    ASSERT_TRUE(waitFor(C::MODEL_GET_PARTNER_CAM_ON));
    EXPECT_EQ(log->count(C::MODEL_SHOW_VIDEO_CHAT_VIEW), 0);
    EXPECT_TRUE(call().publishKey.isEmpty());
    // Opening no view is not enough; no stream for publishing may have been created either.
    EXPECT_FALSE(call().publishNetStream);

    // The user's own invitation, accepted, still opens the chat.
    ASSERT_TRUE(invite(yui));
    ASSERT_TRUE(waitFor(C::MODEL_SHOW_VIDEO_CHAT_VIEW));
    EXPECT_EQ(call().playKey, yui);
}

// Ended chats keep their stream objects for the next chat on the connection; a new sign-in
// after a lost connection makes new ones on the new connection, and the pictures flow both ways.
TEST_F(VideoChatTest, StreamsAreKeptAfterAChatAndMadeAnewAfterALostConnection) {
    chatWithAcceptingUser();
    // `QPointer` does not own the stream and turns null when it is deleted, so the test can tell a
    // kept object from a new one without prolonging its life.
    QPointer<rtmp::NetStream> published = call().publishNetStream.get();
    QPointer<rtmp::NetStream> played = call().playNetStream.get();
    ASSERT_TRUE(published && played);
    send(C::VIEW_REQUEST_END_CHAT);
    ASSERT_TRUE(waitFor(C::MODEL_SUCCESS_REQUEST_END_CHAT));
    send(C::VIEW_END_VIDEO_CHAT);
    // Objects passed to `deleteLater` survive until this event is delivered. Delivering it now
    // makes a stream scheduled for deletion disappear before the check, instead of still looking
    // kept.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(published && published == call().publishNetStream.get()) << "kept for the next chat";
    EXPECT_TRUE(played && played == call().playNetStream.get());

    server_->callControl("close", {{"target", ownHash()}});
    ASSERT_TRUE(waitFor(C::MODEL_FAILED_CONNECT_SERVER));
    // Drops the first chat's entries; otherwise the waits for the view and for playing below would
    // be satisfied by the old ones.
    log->clear();
    ASSERT_TRUE(signIn());
    // Waited for because the old streams may go some time after the new sign-in has succeeded.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !published && !played; }, 10000))
        << "the lost connection's streams are released";
    ASSERT_TRUE(invite(partner));
    ASSERT_TRUE(waitFor(C::MODEL_SHOW_VIDEO_CHAT_VIEW));
    startVideoChat();
    ASSERT_TRUE(waitFor(C::MODEL_SUCCESS_PLAY));
    auto* stream = log->last(C::MODEL_SUCCESS_PLAY).value("nsPlay").value<rtmp::NetStream*>();
    ASSERT_NE(stream, nullptr);
    // The announced stream has to be the one the proxy now holds, not a leftover of the lost
    // connection.
    EXPECT_EQ(stream, call().playNetStream.get());
    media::StreamPlayer partnerPicture(*stream);
    EXPECT_TRUE(QTest::qWaitFor([&] { return partnerPicture.videoSink().frameCount() >= 3; },
                                kFramesWaitMs))
        << "the partner's picture on the new connection";
    CallStreamViewer partnerSide;
    ASSERT_TRUE(partnerSide.play(server_->callPort(), ownHash()));
    EXPECT_TRUE(partnerSide.waitForFrames(3, kFramesWaitMs)) << "the own picture reaches the partner";
}

}  // namespace
