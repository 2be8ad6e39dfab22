/*
 * Checks that a join which breaks off early can be started again from the same start-wait bar.
 * Each test scripts one failure on the dev server, confirms once, verifies how far the join got,
 * then scripts success and confirms again. The server's records span both attempts, so the final
 * counts show which steps ran twice and which only once.
 */
#include <QTest>

#include "PubClickSessionTest.h"
#include "room/view/popup/RoomPopup.h"

namespace {

// A start of waiting that ends without waiting leaves the start-wait bar usable: the next
// confirmation runs the whole join again, by taps alone.
class StartWaitAgainTest : public PubClickSessionTest {
protected:
    void SetUp() override {
        PubClickSessionTest::SetUp();
        shootsSteps = false;
    }

    void launchAndCloseTheExplanation() {
        launchSession();
        ASSERT_NE(screen().waitFor("Pub_ExplanePreviewModeDialog", kWaitMs), nullptr);
        ASSERT_TRUE(screen().click("Pub_ExplanePreviewModeDialog", "close_btn"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !screen().find("Pub_ExplanePreviewModeDialog"); }, kWaitMs));
    }

    void tapStartWaitAndConfirm() {
        ASSERT_TRUE(screen().tap("Pub_StartWaitButton"));
        ASSERT_NE(screen().waitFor("Pub_ConfirmStartWaitDialog", kWaitMs), nullptr);
        ASSERT_TRUE(screen().click("Pub_ConfirmStartWaitDialog", "start_btn"));
    }

    // Looks at calls recorded since the test began. That proves the second attempt only because
    // the scripted failures stop the first one before it asks to start waiting.
    void waitingStarts() {
        ASSERT_TRUE(waitForRoomCall("requestStartWait")) << roomCallNames().join(' ').toStdString();
        ASSERT_TRUE(waitForRoomCall("requestPublishKey"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return control("Pub_WaitHeaderGroup") != nullptr; }, kWaitMs));
    }
};

TEST_F(StartWaitAgainTest, AfterTheDuplicateLoginNoticeTheNextConfirmationJoins) {
    ASSERT_TRUE(dev.script(kPhp + "get_wait_info.php", "ghost"));
    // A fatal failure inside a helper ends only the helper, so the wrapper is what stops the test
    // from going on without its screen.
    ASSERT_NO_FATAL_FAILURE(launchAndCloseTheExplanation());
    ASSERT_NO_FATAL_FAILURE(tapStartWaitAndConfirm());
    ASSERT_NE(screen().waitFor("Pub_NotifyDialog", kWaitMs), nullptr);
    ASSERT_TRUE(screen().click("Pub_NotifyDialog", "close_btn"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen().find("Pub_NotifyDialog"); }, kWaitMs));
    EXPECT_TRUE(requestsTo(kPhp + "get_connect_info.php").isEmpty());

    ASSERT_TRUE(dev.script(kPhp + "get_wait_info.php", "success"));
    ASSERT_NO_FATAL_FAILURE(tapStartWaitAndConfirm());
    ASSERT_NO_FATAL_FAILURE(waitingStarts());
    // Two wait-info requests, one per confirmation, but a single connect-info request, because the
    // refused attempt ended before that step.
    EXPECT_EQ(requestsTo(kPhp + "get_wait_info.php").size(), 2);
    EXPECT_EQ(requestsTo(kPhp + "get_connect_info.php").size(), 1);
}

// The server refuses the NG words and pushes none: the join stops there, quietly.
TEST_F(StartWaitAgainTest, AfterARefusedNgWordRequestTheNextConfirmationJoins) {
    ASSERT_TRUE(dev.roomControl("script", {{"call", "requestNGWord"}, {"mode", "failed"}}));
    ASSERT_NO_FATAL_FAILURE(launchAndCloseTheExplanation());
    ASSERT_NO_FATAL_FAILURE(tapStartWaitAndConfirm());
    ASSERT_TRUE(waitForRoomCall("requestNGWord"));
    // Gives a wrongly sent call time to arrive; an absence checked at once would prove little.
    QTest::qWait(300);
    EXPECT_FALSE(roomCallNames().contains("requestAddClient"));
    ASSERT_NE(control("Pub_StartWaitButton"), nullptr);

    ASSERT_TRUE(dev.roomControl("script", {{"call", "requestNGWord"}, {"mode", "success"}}));
    ASSERT_NO_FATAL_FAILURE(tapStartWaitAndConfirm());
    ASSERT_NO_FATAL_FAILURE(waitingStarts());
    EXPECT_EQ(requestsTo(kPhp + "get_wait_info.php").size(), 2);
    // The refused attempt stopped before adding the client, so the one call belongs to the second
    // confirmation.
    EXPECT_EQ(roomCallNames().count("requestAddClient"), 1);
}

}  // namespace
