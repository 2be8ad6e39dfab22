/*
 * Checks which online comments may be sent and how the input popup behaves around sending. The
 * parameterized tests call the mediator's rule directly, without a popup. The others type into the
 * real popup, click its buttons and read from a recorder in the Pub core which send and close
 * notifications came out. The recorder gives no answer, so a test that needs the server's
 * broadcast sends that notification itself.
 */
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>

#include "PopupFixture.h"
#include "room/view/kit/ImageButton.h"
#include "room/view/popup/DialogBase.h"
#include "platform/ui/Scale.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/popup/Pub_OnlineCommentDialog.h"
#include "pub/view/mediator/Pub_OnlineCommentDialogMediator.h"

using P = Pub_AppConst;

namespace {

struct CommentCase {
    const char* label;
    QString comment;
    bool sendable;
};

void PrintTo(const CommentCase& c, std::ostream* os) { *os << c.label; }

QString times(const QString& piece, int count) { return piece.repeated(count); }

class OnlineCommentRuleTest : public ::testing::TestWithParam<CommentCase> {};

TEST_P(OnlineCommentRuleTest, NotBlankAndAtMostFortyBytesAsSent) {
    EXPECT_EQ(Pub_OnlineCommentDialogMediator::isSendable(GetParam().comment), GetParam().sendable);
}

// The limit of 40 counts a kanji or kana as two bytes and a half-width character, katakana
// included, as one. So 20 kanji fit and 21 make 42; 10 kanji with 20 digits make 40. Surrounding
// blanks count too: one blank, three kana and one blank are 1 + 6 + 1 = 8 bytes, which leaves room
// for 32 letters. An emoji takes two UTF-16 units in a QString and so two question marks, which is
// why 20 of them already fill the limit.
INSTANTIATE_TEST_SUITE_P(
    Comments, OnlineCommentRuleTest,
    ::testing::Values(
        CommentCase{"empty", "", false}, CommentCase{"blanks", "   ", false},
        CommentCase{"tabs and line breaks", "\t\r\n\f ", false},
        CommentCase{"40 half-width letters", times("a", 40), true},
        CommentCase{"41 half-width letters", times("a", 41), false},
        CommentCase{"40 half-width katakana", times(u"ｱ"_qs, 40), true},
        CommentCase{"20 kanji", times(u"漢"_qs, 20), true},
        CommentCase{"21 kanji", times(u"漢"_qs, 21), false},
        CommentCase{"10 kanji and 20 digits", times(u"漢"_qs, 10) + times("1", 20), true},
        CommentCase{"10 kanji and 21 digits", times(u"漢"_qs, 10) + times("1", 21), false},
        CommentCase{"blanks around three kana count", u" あいう "_qs + times("a", 32), true},
        CommentCase{"one byte more with blanks", u" あいう "_qs + times("a", 33), false},
        // The filter sends each of these as one "?", so each counts one byte.
        CommentCase{"40 circled digits", times(u"①"_qs, 40), true},
        CommentCase{"41 circled digits", times(u"①"_qs, 41), false},
        CommentCase{"20 emoji as 40 question marks", times(u"😀"_qs, 20), true},
        CommentCase{"21 emoji", times(u"😀"_qs, 21), false},
        CommentCase{"ideographic space is not blank", u"　"_qs, true}));

class OnlineCommentDialogTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        heard = listen(core(), {P::VIEW_CLICK_SEND_ONLINE_COMMENT, P::VIEW_CLICK_CLOSE_ONLINE_COMMENT});
        popup = open<Pub_OnlineCommentDialog>(core(), P::VIEW_CLICK_ONLINE_COMMENT);
        ASSERT_TRUE(popup);
    }
    static Pub_ApplicationFacade* core() { return Pub_ApplicationFacade::getInstance(); }
    // Typed as an input method commits it, so any script goes in.
    void type(const QString& text) {
        // A commit string is inserted into the text already there, so without clearing first a
        // second call would append to the earlier text.
        popup->comment()->clear();
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(popup->comment(), &commit);
    }
    void clickSend() { QTest::mouseClick(popup->findChild<QWidget*>("send_btn"), Qt::LeftButton); }
    // Picks the send notifications out of what was heard, in arrival order, so the length of the
    // list is also the number of sends.
    QStringList sent() const {
        QStringList comments;
        for (const auto& h : heard->heard()) {
            if (h.name == P::VIEW_CLICK_SEND_ONLINE_COMMENT) comments << h.body.value("comment").toString();
        }
        return comments;
    }

    std::shared_ptr<HeardNames> heard;
    Pub_OnlineCommentDialog* popup = nullptr;
};

// Sending neither trims the blanks nor empties or locks the input, so a second click before any
// broadcast sends the same text again.
TEST_F(OnlineCommentDialogTest, SendsTheTextAsTypedTwiceBeforeAnyAnswer) {
    EXPECT_EQ(popup->width(), navigator.activeView()->width());
    EXPECT_EQ(popup->height(), ui::Scale::px(235));
    type(u" こんにちは "_qs);
    screenshot(popup, "pub_online_comment_dialog");
    clickSend();
    clickSend();
    EXPECT_EQ(sent(), (QStringList{u" こんにちは "_qs, u" こんにちは "_qs}));
    EXPECT_EQ(popup->text(), u" こんにちは "_qs);
}

TEST_F(OnlineCommentDialogTest, RefusedTextStaysAndKeepsTheFocus) {
    type(times("b", 41));
    // With the focus taken away here, finding it on the input at the end shows that the refusal
    // put it back.
    popup->comment()->clearFocus();
    clickSend();
    type("   ");
    clickSend();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(popup->text(), "   ");
    EXPECT_EQ(QApplication::focusWidget(), popup->comment());
}

// The broadcast carries a different comment from the typed one, so the input is emptied without
// comparing the two.
TEST_F(OnlineCommentDialogTest, AnyBroadcastEmptiesTheInput) {
    type("hello");
    core()->sendNotification(P::MODEL_GET_ONLINE_COMMENT,
                             {{"comment", "someone else"}, {"font_color", "0xCC0066"}});
    EXPECT_EQ(popup->text(), "");
}

// Text is left in the input on purpose: closing must drop it and not send it.
TEST_F(OnlineCommentDialogTest, CloseButtonAsksToCloseAndSendsNoComment) {
    type("hello");
    QTest::mouseClick(popup->base()->closeButton(), Qt::LeftButton);
    EXPECT_EQ(heard->count(P::VIEW_CLICK_CLOSE_ONLINE_COMMENT), 1);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_FALSE(pubPopups->openPopup("Pub_OnlineCommentDialog"));
}

}  // namespace
