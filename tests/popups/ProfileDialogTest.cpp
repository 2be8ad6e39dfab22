/*
 * Drives the audience's and the performer's profile cards through their facades: a click
 * notification opens a card, the card sends its request, and the test plays the answering side by
 * sending the success or failure notification itself. Title formatting is checked apart, through a
 * static call that needs no window. The window tests share the fixture's navigator and its listen
 * and open helpers. A listener for the request has to exist before the card opens, because the
 * request goes out during opening. Sizes are read after a wait or after posted events are
 * delivered, since layout follows later.
 */
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "PopupFixture.h"
#include "room/view/kit/ImageButton.h"
#include "room/view/popup/DialogBase.h"
#include "aud/Aud_ApplicationFacade.h"
#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/popup/Aud_ProfileDialog.h"
#include "aud/view/mediator/Aud_ProfileDialogMediator.h"
#include "platform/ui/Scale.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/popup/Pub_ProfileDialog.h"

using A = Aud_AppConst;
using P = Pub_AppConst;

namespace {

struct TitleCase {
    const char* label;
    QVariantMap reply;
    QString title;
};

// GoogleTest finds this by argument type and prints the label in failure messages instead of the
// raw bytes of the struct.
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.label; }

class AudienceProfileTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(AudienceProfileTitleTest, TitleFromNicknameAndAge) {
    EXPECT_EQ(Aud_ProfileDialog::titleOf(GetParam().reply), GetParam().title);
}

// The age is pasted as text, so "20代" gives "Mi (20代歳)" with no number parsing. Without a nickname
// the age is dropped too and the fixed title stands alone.
INSTANTIATE_TEST_SUITE_P(
    Replies, AudienceProfileTitleTest,
    ::testing::Values(
        TitleCase{"age as text", {{"nickname", u"みさき"_qs}, {"age", "25"}}, u"みさき (25歳)"_qs},
        TitleCase{"age exactly as sent", {{"nickname", "Mi"}, {"age", "20代"}}, u"Mi (20代歳)"_qs},
        TitleCase{"no age", {{"nickname", u"みさき"_qs}}, u"みさき"_qs},
        TitleCase{"no nickname", {{"age", "25"}}, u"プロフィール"_qs},
        TitleCase{"markup stays text", {{"nickname", "<b>x</b>"}, {"age", "1"}},
                  u"<b>x</b> (1歳)"_qs}));

// Nine characters repeated 120 times make 1080, enough to push the card past the height of the
// view.
QString longText() { return QString(u"長いコメントです。"_qs).repeated(120); }

class ProfileDialogTest : public PopupFixture {
protected:
    static Aud_ApplicationFacade* aud() { return Aud_ApplicationFacade::getInstance(); }
    Aud_ProfileDialog* openAudienceCard() { return open<Aud_ProfileDialog>(aud(), A::VIEW_CLICK_PROFILE); }
    // The card's natural height for the view's width, before any cap.
    static int viewHeight(ui::ViewNavigator& nav) { return nav.activeView()->height(); }
};

TEST_F(ProfileDialogTest, AudienceCardAsksOnceAndShowsEachFieldInItsRow) {
    // Listening starts before the card opens; a later listener would miss the request and count 0.
    auto heard = listen(aud(), {A::VIEW_GET_PUBLISHER_PROFILE});
    Aud_ProfileDialog* card = openAudienceCard();
    EXPECT_EQ(heard->count(A::VIEW_GET_PUBLISHER_PROFILE), 1);
    EXPECT_EQ(placeOf(card), QPoint(0, ui::Scale::px(80)));

    aud()->sendNotification(
        A::MODEL_SUCCESS_GET_PUBLISHER_PROFILE,
        {{"nickname", u"みさき"_qs}, {"age", "25"}, {"height", "158"}, {"area", "<i>東京</i>"},
         {"url", "http://example.invalid/page"}, {"detail_comment", u"よろしく"_qs}});
    EXPECT_EQ(card->title(), u"みさき (25歳)"_qs);
    // The reply's "height" key fills the row named "tall"; the other rows read here carry the
    // key's own name.
    EXPECT_EQ(card->value("tall"), "158");
    EXPECT_EQ(card->value("area"), "<i>東京</i>");
    EXPECT_EQ(card->value("detail_comment"), u"よろしく"_qs);
    // The reply has no "hobby", so its row stays empty rather than showing a placeholder.
    EXPECT_EQ(card->value("hobby"), "");
    // Plain text format keeps the area's <i> tags as visible characters, and the reply's url must
    // not appear in any label.
    for (QLabel* label : card->findChildren<QLabel*>()) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        EXPECT_FALSE(label->text().contains("example.invalid"));
    }
    // Still 1: filling the card from a reply must not send another request.
    EXPECT_EQ(heard->count(A::VIEW_GET_PUBLISHER_PROFILE), 1);
    QCoreApplication::sendPostedEvents();  // the layout the new rows asked for
    // A scroll bar maximum of 0 means that the whole content fits and there is nothing to scroll.
    EXPECT_EQ(card->scroller()->verticalScrollBar()->maximum(), 0);
    screenshot(card, "aud_profile_dialog");
}

TEST_F(ProfileDialogTest, PerformerSeesTheAudienceMembersFourRows) {
    auto heard = listen(Pub_ApplicationFacade::getInstance(), {P::VIEW_GET_AUDIENCE_PROFILE});
    auto* card = open<Pub_ProfileDialog>(Pub_ApplicationFacade::getInstance(), P::VIEW_CLICK_PROFILE);
    EXPECT_EQ(heard->count(P::VIEW_GET_AUDIENCE_PROFILE), 1);
    Pub_ApplicationFacade::getInstance()->sendNotification(
        P::MODEL_SUCCESS_GET_AUDIENCE_PROFILE,
        {{"nickname", u"たろう"_qs}, {"comment", u"よろしくお願いします"_qs},
         {"last_chat_date", "2024-01-01 21:00"}, {"memo", u"常連さん"_qs}});
    // The performer's card uses the bare nickname as its title, with no age added.
    EXPECT_EQ(card->title(), u"たろう"_qs);
    EXPECT_EQ(card->value("nickname"), u"たろう"_qs);
    EXPECT_EQ(card->value("last_chat_date"), "2024-01-01 21:00");
    EXPECT_EQ(card->value("memo"), u"常連さん"_qs);
    // Runs the event loop briefly so that pending layout and painting are done before the picture
    // is taken.
    QTest::qWait(20);
    screenshot(card, "pub_profile_dialog");
}

// A card taller than the view ends 80 above its bottom and scrolls; each turn applies the
// rule again, and a card that fits again takes its natural height.
TEST_F(ProfileDialogTest, LongCardIsCappedAndScrollsAndFollowsTheView) {
    Aud_ProfileDialog* card = openAudienceCard();
    const int cap = ui::Scale::px(80);
    aud()->sendNotification(
        A::MODEL_SUCCESS_GET_PUBLISHER_PROFILE, {{"nickname", "A"}, {"detail_comment", longText()}});
    // The height settles only once events have run, so the condition is polled; the view's height
    // is read again on each poll.
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->height() == viewHeight(navigator) - cap; }, kWaitMs));
    EXPECT_EQ(card->width(), navigator.activeView()->width());
    EXPECT_GT(card->scroller()->verticalScrollBar()->maximum(), 0);
    screenshot(card, "aud_profile_dialog_capped");

    // Turning to landscape leaves 540 of height for the same long text, so the card must still be
    // capped, now against the new view.
    navigator.resize(960, 540);
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->width() == 960; }, kWaitMs));
    EXPECT_EQ(card->height(), viewHeight(navigator) - cap);

    // This reply lacks the long comment, so the content shrinks before the view turns back.
    aud()->sendNotification(A::MODEL_SUCCESS_GET_PUBLISHER_PROFILE,
                                                           {{"nickname", "A"}});
    navigator.resize(540, 960);
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->width() == 540; }, kWaitMs));
    // Strictly below the cap: a card that kept its capped height would fail here.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return card->height() < viewHeight(navigator) - cap; }, kWaitMs));
    EXPECT_EQ(card->scroller()->verticalScrollBar()->maximum(), 0);
}

TEST_F(ProfileDialogTest, ReplyAfterTheCardClosedReachesNothing) {
    auto heard = listen(aud(), {A::VIEW_CLICK_CLOSE_PROFILE, A::VIEW_IGNORE_SHOW_PROFILE});
    Aud_ProfileDialog* card = openAudienceCard();
    // A second click while the card is open is answered with the ignore notification instead of
    // another card.
    aud()->sendNotification(A::VIEW_CLICK_PROFILE);
    EXPECT_EQ(heard->count(A::VIEW_IGNORE_SHOW_PROFILE), 1);
    QTest::mouseClick(card->base()->closeButton(), Qt::LeftButton);
    EXPECT_EQ(heard->count(A::VIEW_CLICK_CLOSE_PROFILE), 1);
    // Deferred deletions are delivered explicitly, so the closed card is really gone before the
    // late reply is sent.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Aud_ApplicationFacade::getInstance()->retrieveMediator(Aud_ProfileDialogMediator::NAME),
              nullptr);
    aud()->sendNotification(
        A::MODEL_SUCCESS_GET_PUBLISHER_PROFILE,
        {{"nickname", "late"}, {"img_url", "http%3A%2F%2F127.0.0.1%3A1%2Fp.png"}});
    // Flushed again, so that a card already marked for deletion is not counted by the search
    // below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(navigator.findChildren<room::RoomProfileDialog*>().isEmpty())
        << "no card, closed or new, holds the late profile";
    EXPECT_EQ(
        Aud_ApplicationFacade::getInstance()->retrieveMediator(Aud_ProfileDialogMediator::NAME),
        nullptr);
}

// A failed request is not heard: the card keeps its layout's texts and still closes.
TEST_F(ProfileDialogTest, FailedRequestLeavesAnEmptyCardThatCloses) {
    Aud_ProfileDialog* card = openAudienceCard();
    aud()->sendNotification(A::MODEL_FAILED_GET_PUBLISHER_PROFILE,
                                                           {{"result", 0}, {"reason", 1}});
    EXPECT_EQ(card->title(), u"プロフィール"_qs);
    EXPECT_EQ(card->value("area"), "");
    // Listening can start this late because the close notification is sent only by the click that
    // follows.
    auto heard = listen(aud(), {A::VIEW_CLICK_CLOSE_PROFILE});
    QTest::mouseClick(card->base()->closeButton(), Qt::LeftButton);
    EXPECT_EQ(heard->count(A::VIEW_CLICK_CLOSE_PROFILE), 1);
    EXPECT_FALSE(audPopups->openPopup("Aud_ProfileDialog"));
}

}  // namespace
