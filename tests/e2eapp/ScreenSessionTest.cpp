/*
 * Plays whole sessions through the widgets: registration, the online list, invitations, video
 * chat, blocking, reporting and the ways back after a failure. A click only starts a step, so the
 * tests wait for the resulting screen, popup or server call before the next one. That order
 * matters because several popups share button names such as yes_btn, and an early click could land
 * on the wrong one. Server faults are scripted, or the environment changed, before the click that
 * meets them. Results are checked in the widgets, in the notification log and in the calls the
 * server recorded.
 */
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ClickSessionTest.h"
#include "ShortWait.h"
#include "app/constant/AppConst.h"
#include "app/model/AccountVoProxy.h"
#include "app/model/DeviceProxy.h"
#include "app/model/RtmpProxy.h"
#include "app/view/component/AppPopupView.h"
#include "app/view/component/VideoChatView.h"
#include "app/view/component/subview/MainVideo.h"
#include "app/view/component/subview/MessageListView.h"
#include "app/view/component/subview/SubVideo.h"
#include "component/VideoSurface.h"
#include "platform/media/Microphone.h"
#include "platform/runtime/BackKeyEvent.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/ListView.h"
#include "platform/ui/PillButton.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ViewNavigator.h"

namespace {

using C = AppConst;
constexpr int kFramesWaitMs = 15000;

class ScreenSessionTest : public ClickSessionTest {
protected:
    // From the user list to the video chat with the user, by the invite popup.
    bool inviteByClicks(const QString& handleName) {
        // A missing row stops here, so the later clicks are not played on the wrong screen.
        if (!tapUser(handleName)) return false;
        click("chat_button");
        if (!waitForPopup("ChoicePopupView")) return false;
        click("yes_btn");
        return waitForScreen("VideoChatView", 15000);
    }
    // Needs three frames on both surfaces, the partner's and the own one. A single frame could be
    // a still picture, and one running side alone does not pass.
    bool picturesFlow(VideoChatView* chat) {
        return QTest::qWaitFor(
            [&] {
                return chat->mainVideo()->surface()->framesShown() >= 3 &&
                       chat->subVideo()->surface()->framesShown() >= 3;
            },
            kFramesWaitMs);
    }
    MessageListView* chatLines() { return widgetAs<MessageListView>("chat_log_area"); }
};

TEST_F(ScreenSessionTest, FirstRegistrationShowsTheOnlineUsers) {
    addUser("accept", "ゆい");
    addUser("refuse", "みお");
    shoot("register");
    ASSERT_TRUE(registerByForm("さくら", "よろしく"));
    EXPECT_EQ(callsNamed("requestAddClient").size(), 1);
    auto* profile = widgetAs<ui::ListView>("profile_list");
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->dataProvider()[0].toMap().value("handle_name"), "さくら");
    // The rows arrive after the screen does, so the count is polled; onlineNames() gives an empty
    // list until then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return onlineNames().size() == 2; }, 5000));
    EXPECT_TRUE(waitFor(C::VIEW_GET_DEVICE_PERMISSION));
    shoot("user_list");
}

// Users who come online while the list shows go on top at once; one who leaves goes.
TEST_F(ScreenSessionTest, AnArrivalAndADepartureChangeTheRows) {
    addUser("accept", "ゆい");
    ASSERT_TRUE(registerByForm());
    ASSERT_TRUE(QTest::qWaitFor([&] { return onlineNames() == QStringList{"ゆい"}; }, 5000));
    const QString mio = addUser("ignore", "みお");
    ASSERT_TRUE(QTest::qWaitFor([&] { return onlineNames() == (QStringList{"みお", "ゆい"}); }, 5000))
        << "the arrival on top: " << onlineNames().join(",").toStdString();
    shoot("user_list_after_arrival");
    // The server pushes the departure to this client alone, naming the leaver by client_hash. The
    // user ゆい is not in the arguments, so that row has to stay.
    server_->callControl("push", {{"name", "getDelClient"},
                                  {"target", ownHash()},
                                  {"args", QJsonArray{QJsonObject{{"client_hash", mio}}}}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return onlineNames() == QStringList{"ゆい"}; }, 5000))
        << onlineNames().join(",").toStdString();
    // The remaining row must still answer a tap after one row was put above it and taken away
    // again.
    ASSERT_TRUE(tapUser("ゆい"));
}

TEST_F(ScreenSessionTest, ABlankHandleOpensTheNoHandleDialogAndItsButtonEnablesTheForm) {
    click("ok_btn");  // the account-missing dialog
    // Three spaces are not an empty string, yet the form has to treat them as no handle name.
    typeInto("handle", "   ");
    click("start_button");
    AppPopupView* dialog = waitForPopup("ConfirmDialog");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->titleLabel()->text(), "ハンドル名を入力して下さい");
    // findChild also returns disabled widgets, so the button's state can be read while the dialog
    // is open.
    EXPECT_FALSE(window->findChild<QWidget*>("start_button")->isEnabled());
    shoot("popup_no_handle_on_register");
    click("ok_btn");
    EXPECT_TRUE(widget("start_button"));
    // The blank name was stopped on this side: no registration reached the server.
    EXPECT_EQ(callsNamed("requestAddClient").size(), 0);
}

TEST_F(ScreenSessionTest, ALaterSignInOffersTheSavedAccountAndRegistersOnline) {
    ASSERT_TRUE(registerByForm("さくら", "よろしく"));
    click("exit_to_register_button");
    // The old connection has to be down before the next sign-in, or the test could go on with a
    // session still closing.
    ASSERT_TRUE(waitFor(C::MODEL_SUCCESS_DISCONNECT_SERVER));
    ASSERT_TRUE(waitForScreen("UserRegisterView"));
    auto* handle = widgetAs<ui::TextInput>("handle");
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->text(), "さくら");
    // Passing means waiting out the whole 500 ms, so the bound is kept far below the default of
    // ten seconds.
    EXPECT_EQ(waitForPopup("ConfirmDialog", 500), nullptr) << "no account-missing dialog";
    click("start_button");
    ASSERT_TRUE(waitForScreen("UserListView"));
    // A stored account goes online with requestRegisterOnline, where a first registration uses
    // requestAddClient.
    EXPECT_EQ(callsNamed("requestRegisterOnline").size(), 1);
}

TEST_F(ScreenSessionTest, ARefusedRegistrationEnablesTheFormOnceItsDialogIsClosed) {
    // Scripted before the form is sent, so the very first requestAddClient is refused.
    ASSERT_TRUE(server_->callControl("script", {{"call", "requestAddClient"}, {"mode", "failed"}}).contains("ok"));
    click("ok_btn");
    typeInto("handle", "さくら");
    click("start_button");
    AppPopupView* dialog = waitForPopup("ConfirmDialog");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->titleLabel()->text(), "サーバーエラーが発生");
    click("ok_btn");
    EXPECT_TRUE(widget("start_button", 2000)) << "enabled again";
    EXPECT_TRUE(widget("busy_indicator", 200) == nullptr);
}

TEST_F(ScreenSessionTest, AConnectFailureShowsItsScreenAndLeadsBack) {
    // Points the fetch at port 1 of this machine, where normally nothing listens, so the
    // connection fails without any outside network.
    qputenv("PELIVO_CONNECT_INFO_HOST", "127.0.0.1:1");
    click("ok_btn");
    typeInto("handle", "さくら");
    click("start_button");
    // The result is kept rather than asserted at once: a failing ASSERT leaves the test, and the
    // unreachable host would stay in the environment for the tests that follow.
    const bool failed = waitForScreen("ConnectFailedView");
    qputenv("PELIVO_CONNECT_INFO_HOST", server_->connectInfoHost().toLatin1());
    ASSERT_TRUE(failed);
    shoot("connect_failed");
    click("BackToTopButton");
    ASSERT_TRUE(waitForScreen("UserRegisterView"));
    EXPECT_EQ(widgetAs<ui::TextInput>("handle")->text(), "さくら") << "the form's values are kept";
}

TEST_F(ScreenSessionTest, AVideoChatWithAnAcceptingUserRunsFromTheScreen) {
    addUser("accept", "ゆい");
    ASSERT_TRUE(registerByForm());
    shoot("user_info_before_invite");
    ASSERT_TRUE(inviteByClicks("ゆい"));
    // waitForScreen() has already seen this screen on top, so the cast gives null only if the
    // active view is of another class.
    auto* chat = qobject_cast<VideoChatView*>(navigator->activeView());
    ASSERT_TRUE(chat);
    ASSERT_TRUE(picturesFlow(chat)) << "the partner's moving picture and the own preview";

    typeInto("input_msg", "こんにちは");
    click("send_msg");
    ASSERT_TRUE(waitForServerCall("requestSendMessage"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return chatLines()->count() >= 1; }, 10000))
        << "the partner talks back";
    // The field is back to its hint once the message is sent. The hint is the field's real text
    // here, so text() returns it rather than an empty string.
    ASSERT_TRUE(QTest::qWaitFor([&] { return chat->inputMsg()->text() == "Input text here..."; }, 5000));
    shoot("video_chat");

    click("switch_mic");
    ASSERT_TRUE(QTest::qWaitFor([&] { return chat->switchMic()->text() == "マイクOFF"; }, 5000));
    // Switching off is checked on the device as well as on the label: the gain itself must be 0.
    EXPECT_EQ(proxy<DeviceProxy>()->mic()->gain(), 0);

    click("switch_cam");
    ASSERT_TRUE(waitForPopup("CameraSelectPopupView"));
    shoot("popup_camera_select_in_chat");
    auto* cameras = widgetAs<ui::ListView>("camera_list");
    ASSERT_TRUE(cameras);
    // With fewer than two cameras there would be nothing to switch between, and row 0 would prove
    // little.
    ASSERT_GE(cameras->count(), 2);
    // The button is looked up inside row 0, as its name alone would not say which camera is meant.
    QTest::mouseClick(cameras->rendererAt(0)->findChild<QPushButton*>("camera_select_button"),
                      Qt::LeftButton);
    ASSERT_TRUE(waitForNoPopup());
    EXPECT_EQ(log->last(C::MODEL_SUCCESS_CAM_ON).value("current_cam_number").toInt(), 0);
    EXPECT_EQ(chat->subVideo()->clipRotationX(), 0) << "the front camera is not mirrored";

    click("exit_chat");
    ASSERT_TRUE(waitForPopup("ChatFinishChoicePopupView"));
    shoot("popup_finish_choice_in_chat");
    click("yes_btn");
    // Leaving takes two popups, both with a yes_btn. Without this wait the second click could hit
    // the first popup again.
    ASSERT_TRUE(waitForPopup("ChatFinishConfirmPopupView"));
    click("yes_btn");
    ASSERT_TRUE(waitForScreen("UserInfoView"));
    // Two confirmations, but only one end request may reach the server.
    EXPECT_EQ(callsNamed("requestEndChat").size(), 1);
}

TEST_F(ScreenSessionTest, AnIncomingInvitationIsAcceptedAndAnotherRefused) {
    const QString caller = addUser("accept", "ゆい");
    ASSERT_TRUE(registerByForm());
    server_->callControl("invite", {{"from", caller}, {"to", ownHash()}});
    AppPopupView* dialog = waitForPopup("ChoiceDialog");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->messageLabel()->text(), "ゆい さんからのクエストが来ました。");
    shoot("popup_incoming_call_on_list");
    click("no_btn");
    ASSERT_TRUE(waitForServerCall("requestAnswerChatCall"));
    // The first recorded answer carries result 0, which is the refusal made with no_btn.
    EXPECT_EQ(callsNamed("requestAnswerChatCall")[0].toObject().value("record").toObject().value("result").toInt(), 0);
    EXPECT_EQ(screenName(), "UserListView");

    // The same caller invites again, so this also shows that a refusal does not shut out later
    // invitations.
    server_->callControl("invite", {{"from", caller}, {"to", ownHash()}});
    ASSERT_TRUE(waitForPopup("ChoiceDialog"));
    click("yes_btn");
    ASSERT_TRUE(waitForScreen("VideoChatView", 15000));
    auto* chat = qobject_cast<VideoChatView*>(navigator->activeView());
    ASSERT_TRUE(picturesFlow(chat));
}

TEST_F(ScreenSessionTest, BlockingAndReportingHideTheUserFromTheList) {
    addUser("accept", "ゆい");
    addUser("accept", "みお");
    ASSERT_TRUE(registerByForm());
    ASSERT_TRUE(tapUser("ゆい"));
    click("block_button");
    ASSERT_TRUE(waitForPopup("ChoicePopupView"));
    shoot("popup_block_on_info");
    click("yes_btn");
    ASSERT_TRUE(waitForScreen("UserListView"));
    // The block must take only ゆい off the list; みお stays and is the user reported next.
    ASSERT_TRUE(QTest::qWaitFor([&] { return onlineNames() == QStringList{"みお"}; }, 5000));

    ASSERT_TRUE(tapUser("みお"));
    click("report_button");
    ASSERT_TRUE(waitForPopup("UserReportPopupView"));
    typeInto("report_comment", "迷惑行為");
    {
        // Only the report's wait is shortened. The block ends once the server has the call, so
        // waits started by the later screens keep their full length.
        const ShortWait wait;
        click("yes_btn");
        ASSERT_TRUE(waitForServerCall("requestSendReport"));
    }
    ASSERT_TRUE(waitForPopup("ConfirmPopupView"));
    ASSERT_TRUE(waitForScreen("UserListView"));
    shoot("popup_report_thanks_on_list");
    EXPECT_TRUE(waitForPopup("ConfirmPopupView")) << "the thanks stay over the list";
    EXPECT_EQ(callsNamed("requestSendReport").size(), 1);
    // The list screen was rebuilt when it came back, so its list is looked up again.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // onlineNames() is also empty while no list shows, so the list's presence is checked
            // with it; the label for no users is the other accepted end. The 100 ms bounds let the
            // outer five seconds cover several tries.
            return (widget("online_user_list", 100) && onlineNames(100).isEmpty()) ||
                   widget("no_user_label", 100);
        },
        5000));
    // Seven seconds leave two to spare over the popup's own five.
    EXPECT_TRUE(waitForNoPopup(7000)) << "closed by itself after five seconds";
}

TEST_F(ScreenSessionTest, TheBackgroundMutesAndTheOneMinuteTimeOutQuits) {
    addUser("accept", "ゆい");
    ASSERT_TRUE(registerByForm());
    ASSERT_TRUE(inviteByClicks("ゆい"));
    // The microphone may not exist yet when the chat screen appears, so the pointer is tested
    // before its gain.
    ASSERT_TRUE(QTest::qWaitFor([&] { return proxy<DeviceProxy>()->mic() && proxy<DeviceProxy>()->mic()->gain() > 0; }, 5000));
    core->deactivate();
    // Checked without a wait: the gain has to be 0 by the time deactivate() returns, and above 0
    // again after activate().
    EXPECT_EQ(proxy<DeviceProxy>()->mic()->gain(), 0);
    core->activate();
    EXPECT_GT(proxy<DeviceProxy>()->mic()->gain(), 0);
    core->deactivate();
    // The time-out is called directly, so the test does not sit through the minute.
    core->deactivateTimeOut();
    // Lets the event loop run briefly, so that work queued by the time-out is done before the
    // checks.
    QTest::qWait(50);
    EXPECT_EQ(navigator->length(), 0) << "every screen popped";
    EXPECT_TRUE(waitForNoPopup(100));
    EXPECT_EQ(fakeRuntime.quitCount(), 1);
}

// True once the server has taken a request for path.
bool requested(DevserverProcess& server, const QString& path) {
    // Each call fetches the server's request list anew, so it can be polled. The whole list is
    // searched, and an earlier request for the same path counts too.
    const QJsonArray requests = server.requests();
    return std::any_of(requests.begin(), requests.end(), [&](const QJsonValue& request) {
        return request.toObject().value("path") == path;
    });
}

TEST_F(ScreenSessionTest, ASilentConnectInfoServerEndsOnTheConnectFailureScreen) {
    ASSERT_TRUE(server_->script("/apps/xml/connect_info.xml", "noanswer"));
    click("ok_btn");  // the account-missing dialog
    typeInto("handle", "さくら");
    {
        const ShortWait wait;
        click("start_button");
        // Seeing the request at the server shows the fetch is under way, so the short setting has
        // been in force for it and can be lifted.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return requested(*server_, "/apps/xml/connect_info.xml"); }, 5000));
    }
    EXPECT_FALSE(window->findChild<QWidget*>("start_button")->isEnabled()) << "the form waits";
    ASSERT_TRUE(waitForScreen("ConnectFailedView", 5000));
    click("BackToTopButton");
    ASSERT_TRUE(waitForScreen("UserRegisterView"));
    EXPECT_TRUE(widget("start_button", 2000)) << "the form can be sent again";
}

// While the report's answer is awaited the user may give up; an answer that never comes ends
// in the report's failure, after which the report can be sent again.
TEST_F(ScreenSessionTest, AnUnansweredReportKeepsGivingUpOpenAndEndsInItsFailure) {
    addUser("accept", "みお");
    ASSERT_TRUE(registerByForm());
    // The server takes the report but gives no answer, which leaves the client's own wait to end
    // it.
    ASSERT_TRUE(server_->callControl("script", {{"call", "requestSendReport"}, {"mode", "silent"}})
                    .contains("ok"));
    ASSERT_TRUE(tapUser("みお"));
    click("report_button");
    // The pointer is kept so that the buttons can be read through findChild in any state, disabled
    // ones included.
    AppPopupView* popup = waitForPopup("UserReportPopupView");
    ASSERT_TRUE(popup);
    typeInto("report_comment", "迷惑行為");
    {
        const ShortWait wait;
        click("yes_btn");
        ASSERT_TRUE(waitForServerCall("requestSendReport"));
    }
    EXPECT_FALSE(popup->findChild<QWidget*>("yes_btn")->isEnabled()) << "one report per tap";
    EXPECT_TRUE(popup->findChild<QWidget*>("no_btn")->isEnabled()) << "giving up stays open";
    auto* reason = popup->findChild<QLabel*>("comment_limit_over_text");
    // The label belongs to the popup before it is shown, so the wait is for its visibility and not
    // for its existence.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reason->isVisible(); }, 5000));
    EXPECT_EQ(reason->text(), "サーバー接続エラー");
    shoot("o2o_report_unanswered");
    click("comment_limit_over_close_btn");
    EXPECT_TRUE(widget("yes_btn", 2000)) << "the report can be sent again";
    click("no_btn");
    EXPECT_TRUE(waitForNoPopup());
    // Giving up returns to the user's info screen, not to the list that follows a report the
    // server accepted.
    EXPECT_EQ(screenName(), "UserInfoView");
}

// The connection goes during the chat: the chat ends, the connect-error dialog leads to a new
// registration, and the next sign-in runs a chat with moving pictures on the new connection.
TEST_F(ScreenSessionTest, ALostConnectionInTheChatLeadsToANewSignInAndChat) {
    addUser("accept", "ゆい");
    ASSERT_TRUE(registerByForm());
    ASSERT_TRUE(inviteByClicks("ゆい"));
    auto* chat = qobject_cast<VideoChatView*>(navigator->activeView());
    ASSERT_TRUE(chat && picturesFlow(chat));
    // The server drops this client's connection itself, so the loss comes while no request of the
    // test is pending.
    server_->callControl("close", {{"target", ownHash()}});
    AppPopupView* dialog = waitForPopup("ConfirmDialog");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->titleLabel()->text(), "エラー");
    EXPECT_EQ(dialog->messageLabel()->text(), "サーバー接続エラー");
    shoot("o2o_chat_connection_lost_by_server");
    click("ok_btn");
    ASSERT_TRUE(waitForScreen("UserRegisterView"));
    // Only the registration screen is left on the stack; the chat and the screens below it are
    // gone.
    EXPECT_EQ(navigator->length(), 1);
    EXPECT_EQ(log->count(C::MODEL_CONNECT_ERROR), 0) << "nothing was asked of the lost connection";

    // Nothing is typed first, since the form offers the account saved by the first registration.
    click("start_button");
    ASSERT_TRUE(waitForScreen("UserListView"));
    ASSERT_TRUE(inviteByClicks("ゆい"));
    // The earlier chat screen went with the old stack, so the pointer has to be taken again before
    // it is used.
    chat = qobject_cast<VideoChatView*>(navigator->activeView());
    ASSERT_TRUE(chat);
    EXPECT_TRUE(picturesFlow(chat)) << "both pictures on the new connection";
}

// An end the server never answers ends the chat here all the same: the devices leave the
// stream and the user goes on as after an answered end.
TEST_F(ScreenSessionTest, AnUnansweredEndEndsTheChatAllTheSame) {
    addUser("accept", "ゆい");
    ASSERT_TRUE(registerByForm());
    ASSERT_TRUE(inviteByClicks("ゆい"));
    ASSERT_TRUE(server_->callControl("script", {{"call", "requestEndChat"}, {"mode", "silent"}})
                    .contains("ok"));
    // Lives to the end of the test, so the wait for the end request is 400 ms long as well.
    const ShortWait wait;
    click("exit_chat");
    ASSERT_TRUE(waitForPopup("ChatFinishChoicePopupView"));
    click("yes_btn");
    ASSERT_TRUE(waitForServerCall("requestEndChat"));
    ASSERT_TRUE(waitForPopup("ChatFinishConfirmPopupView"));
    // The missing answer must not be reported as a failed end; the user sees the usual
    // confirmation popup.
    EXPECT_EQ(log->count(C::MODEL_FAILED_REQUEST_END_CHAT), 0);
    EXPECT_FALSE(proxy<DeviceProxy>()->vo.micLastStatusOn) << "the microphone is off the stream";
    // Both proxies are checked, since the microphone and the publishing stream have to be let go
    // even though the server confirmed nothing.
    EXPECT_TRUE(proxy<RtmpProxy>()->vo.publishKey.isEmpty());
    click("yes_btn");
    EXPECT_TRUE(waitForScreen("UserInfoView"));
}

// Under the calling popup the back key leaves the user info screen and the popup be; the
// popup's own button still reaches that screen.
TEST_F(ScreenSessionTest, TheBackKeyUnderTheCallingPopupKeepsTheScreen) {
    addUser("ignore", "みお");
    ASSERT_TRUE(registerByForm());
    ASSERT_TRUE(tapUser("みお"));
    click("chat_button");
    ASSERT_TRUE(waitForPopup("ChoicePopupView"));
    click("yes_btn");
    AppPopupView* calling = waitForPopup("ConfirmPopupView");
    ASSERT_TRUE(calling);
    // The event is a local object passed by pointer; it outlives the emit and the wait after it.
    runtime::BackKeyEvent back;
    emit fakeRuntime.backKeyPressed(&back);
    // A wrong reaction might come late, so the loop runs for 300 ms before the screen is checked.
    QTest::qWait(300);
    EXPECT_EQ(screenName(), "UserInfoView");
    // Comparing pointers shows it is the same popup, not one closed and opened again.
    EXPECT_EQ(waitForPopup("ConfirmPopupView", 100), calling);
    click("yes_btn");  // gives the invitation up
    ASSERT_TRUE(waitForServerCall("requestStopChatCall"));
}

}  // namespace
