/*
 * Drives the Aud popup navigator through notifications and checks the popups it opens, their texts
 * and places, and the answers it sends back. Each test sends a request through the fixture,
 * fetches the open popup by its kind name, clicks or taps it, and then reads the log. The log
 * records only the names given in SetUp, so an empty log speaks for those names alone.
 */
#include "PopupFixture.h"
#include "ScreenShots.h"
#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/popup/Aud_ConfirmDialog.h"
#include "aud/view/component/popup/Aud_NeedVersionUpDialogView.h"
#include "aud/view/mediator/Aud_DialogNavigatorMediator.h"
#include "room/constant/RoomMsgConst.h"
#include "room/view/kit/ImageButton.h"

namespace {

using C = Aud_AppConst;

class AudPopupNavigatorTest : public PopupFixture<Aud_DialogNavigatorMediator> {
protected:
    void SetUp() override {
        // The base set-up creates the core that listen() registers the log with, so it has to come
        // first.
        PopupFixture::SetUp();
        listen({C::VIEW_SHOW_STORE, C::VIEW_ACCEPT_CONFIRM_EXIT, C::VIEW_REFUSE_CONFIRM_EXIT,
                C::VIEW_CLICK_CLOSE_CAMERA_SETTING, C::VIEW_IGNORE_SHOW_VIDEO_SETTING});
    }
};

// The viewer's question is the same in every state, and its answer carries only the trigger.
TEST_F(AudPopupNavigatorTest, ExitConfirmationAnswersWithItsTriggerOnly) {
    // The click at the end of each round closes the dialog, so the next round opens a new one. The
    // log is not cleared between rounds and ends with both answers in click order.
    for (const QString button : {"yes_btn", "no_btn"}) {
        // The request carries chat_mode 4, which must not come back: the body expected below has
        // the trigger and nothing else.
        send(C::VIEW_SHOW_CONFIRM_EXIT, {{"chat_mode", 4}});
        auto* dialog = static_cast<Aud_ConfirmDialog*>(open("Aud_ConfirmDialog"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->title(), RoomMsgConst::CONFIRM_TITLE);
        EXPECT_EQ(dialog->message(), RoomMsgConst::CONFIRM_EXIT_CHAT);
        // Full width and centred vertically: (960 - 271) / 2 gives 344 in integer division.
        EXPECT_EQ(dialog->geometry(), QRect(0, (960 - 271) / 2, 540, 271));
        EXPECT_TRUE(ui::PopupLayer::modalLayerOf(dialog));
        if (button == "yes_btn") {
            EXPECT_TRUE(saveScreen(navigator.get(), "aud_confirm_exit"));
        }
        click<room::ImageButton>(dialog, button);
    }
    EXPECT_EQ(openCount(), 0);
    EXPECT_EQ(log->sent, QStringList({C::VIEW_ACCEPT_CONFIRM_EXIT, C::VIEW_REFUSE_CONFIRM_EXIT}));
    for (const QVariantMap& body : log->bodies) {
        EXPECT_EQ(body, (QVariantMap{{"trigger", "view_show_confirm_exit"}}));
    }
}

TEST_F(AudPopupNavigatorTest, VersionUpdatePromptHasFixedTextsAndOnlyOk) {
    send(C::VIEW_SHOW_NEED_UPDATE);
    auto* prompt = static_cast<Aud_NeedVersionUpDialogView*>(open("Aud_NeedVersionUpDialogView"));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->title(), RoomMsgConst::NEED_UPDATE_TITLE);
    EXPECT_EQ(prompt->messageText(), RoomMsgConst::NEED_UPDATE_MESSAGE);
    EXPECT_FALSE(prompt->findChild<room::ImageButton*>("close_btn")->isVisible());
    EXPECT_EQ(prompt->geometry(), QRect(0, (960 - 255) / 2, 540, 255));
    EXPECT_TRUE(saveScreen(navigator.get(), "aud_need_update"));
    expectFramedLayout(prompt, "message", "ok_btn");
    // A finger towards the end of the pill.
    tapAt(prompt->findChild<room::ImageButton*>("ok_btn"), {80, -20});
    EXPECT_EQ(log->sent, QStringList{C::VIEW_SHOW_STORE});
}

// Confirmations are not limited to one, so two of them and the update prompt make three open
// popups.
TEST_F(AudPopupNavigatorTest, EndOfSessionClosesEveryPopupQuietly) {
    send(C::VIEW_SHOW_CONFIRM_EXIT);
    send(C::VIEW_SHOW_CONFIRM_EXIT);
    send(C::VIEW_SHOW_NEED_UPDATE);
    EXPECT_EQ(openCount(), 3);
    send(C::VIEW_SHOW_END_VIEW);
    EXPECT_EQ(openCount(), 0);
    // The layers are looked up as children of the navigator, so one merely hidden would still be
    // found. send() has already run the deferred deletions by now.
    EXPECT_TRUE(navigator->findChildren<ui::ModalLayer*>().isEmpty());
    EXPECT_TRUE(log->sent.isEmpty());
}

// Both lists are sorted because the order of the names doesn't matter. Comparing whole lists also
// catches a name listed twice, which a set would hide.
TEST_F(AudPopupNavigatorTest, ListensToExactlyItsEightNames) {
    QStringList names = mediator->listNotificationInterests();
    names.sort();
    QStringList expected{C::VIEW_SHOW_NEED_UPDATE, C::VIEW_SHOW_VIDEO_SETTING, C::VIEW_CLICK_PROFILE,
                         C::VIEW_CLICK_PRESENT, C::VIEW_SHOW_CAMERA_SETTING_POPUP, C::VIEW_SHOW_CONFIRM_EXIT,
                         C::VIEW_SHOW_END_VIEW, C::MODEL_SUCCESS_REQUEST_SEND_PRESENT};
    expected.sort();
    EXPECT_EQ(names, expected);
}

}  // namespace
