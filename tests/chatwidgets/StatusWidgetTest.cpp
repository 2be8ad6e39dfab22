/*
 * Sends room notices through a role's facade and checks the text the small status widgets then
 * show. Each test has the fixture create a widget, sends notices by name with a map as body, and
 * reads the label straight after the send, with no wait, so a widget must update within the
 * notification call. The journal tells the two kinds of widget apart: one that asks for its data
 * on creation leaves a request there, one that waits to be told leaves nothing.
 */
#include <QLabel>

#include "WidgetFixture.h"
#include "aud/Aud_ApplicationFacade.h"
#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_AudienceHandleNameView.h"
#include "aud/view/component/Aud_HandleNameView.h"
#include "aud/view/component/Aud_PointInfoView.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_AudienceHandleNameView.h"
#include "pub/view/component/Pub_HandleNameView.h"
#include "pub/view/component/Pub_OnlineCommentView.h"
#include "pub/view/component/Pub_PointInfoView.h"
#include "pub/view/component/Pub_PreviewCountView.h"

using P = Pub_AppConst;
using A = Aud_AppConst;

namespace {

// One notice and the label text it leaves.
struct Step {
    QString notification;
    QVariantMap body;
    // A notice the view must ignore repeats the text of the step before.
    QString shown;
};

// Steps run in order on one view, so each expected text builds on what the earlier notices left.
template <class Fixture, class View>
void follow(Fixture& fixture, View* view, const QString& askedOnCreate,
            const std::vector<Step>& steps) {
    // Checked before any step is sent, so the journal holds just what creating the view caused. An
    // empty askedOnCreate demands an empty journal.
    EXPECT_EQ(fixture.journal.names(),
              askedOnCreate.isEmpty() ? QStringList{} : QStringList{askedOnCreate});
    for (const Step& step : steps) {
        SCOPED_TRACE(step.notification.toStdString());
        fixture.send(step.notification, step.body);
        EXPECT_EQ(view->feedLabel()->text(), step.shown);
    }
}

}  // namespace

using PubStatusTest = WidgetFixture<Pub_ApplicationFacade, Pub_AppConst>;
using AudStatusTest = WidgetFixture<Aud_ApplicationFacade, Aud_AppConst>;

// The names by role: the performer's two are asked for, the viewer's two are pushed; each
// takes the nickname of every later answer, and an answer without one empties the label.
TEST_F(PubStatusTest, NamesAreAskedForAndFollowEachAnswer) {
    auto* own = make<Pub_HandleNameView>();
    follow(*this, own, P::VIEW_GET_PUBLISHER_INFO,
           {{P::CONTROLLER_SUCCESS_GET_PUBLISHER_INFO, {{"nickname", "ゆい"}, {"earn_point", 5}},
             "ゆい"},
            {P::CONTROLLER_SUCCESS_GET_AUDIENCE_INFO, {{"nickname", "けん"}}, "ゆい"},
            {P::CONTROLLER_SUCCESS_GET_PUBLISHER_INFO, {{"earn_point", 5}}, ""}});
    // Deleting here leaves one view listening for the second half. The fixture holds a QPointer,
    // which turns null, so teardown does not delete the view twice.
    delete own;
    // follow compares the whole journal, so the first view's request must be gone before the next
    // view is made.
    journal.clear();
    auto* audience = make<Pub_AudienceHandleNameView>();
    follow(*this, audience, P::VIEW_GET_AUDIENCE_INFO,
           {{P::CONTROLLER_SUCCESS_GET_AUDIENCE_INFO, {{"nickname", "<b>けん</b>"}}, "<b>けん</b>"},
            {P::CONTROLLER_SUCCESS_GET_PUBLISHER_INFO, {{"nickname", "ゆい"}}, "<b>けん</b>"}});
    // text() returns the same string in either format, so only this check shows that markup in a
    // nickname appears as plain characters.
    EXPECT_EQ(audience->feedLabel()->textFormat(), Qt::PlainText);
}

TEST_F(AudStatusTest, NamesArePushedByTheAddClientRecords) {
    auto* performer = make<Aud_HandleNameView>();
    auto* self = make<Aud_AudienceHandleNameView>();
    // Both views exist by now, so one empty journal proves that neither asked for anything.
    EXPECT_TRUE(journal.entries().empty());
    EXPECT_EQ(performer->feedLabel()->text(), "");
    send(A::MODEL_GET_ADD_CLIENT, {{"nickname", "ゆい"}, {"member_type", 1}});
    send(A::MODEL_GET_ADD_MY_CLIENT, {{"nickname", "けん"}, {"point", 300}});
    // The second performer record comes after the viewer's own, to show that it renames the
    // performer and leaves the viewer's label alone.
    send(A::MODEL_GET_ADD_CLIENT, {{"nickname", "ゆいちゃん"}, {"member_type", 1}});
    EXPECT_EQ(performer->feedLabel()->text(), "ゆいちゃん");
    EXPECT_EQ(self->feedLabel()->text(), "けん");
}

// Points and counts are shown as received: plain digits, no grouping, no unit.
TEST_F(PubStatusTest, PointsFollowTheOwnRecordAndEveryPerformerPointNotice) {
    auto* points = make<Pub_PointInfoView>();
    // A record without earn_point shows 0. 1234567.0 must not turn into exponent form, and 1e20
    // lies beyond a 64-bit integer, yet all its digits appear. A value that is no number, and a
    // point notice for a member, both leave the last text standing.
    follow(*this, points, P::VIEW_GET_PUBLISHER_INFO,
           {{P::CONTROLLER_SUCCESS_GET_PUBLISHER_INFO, {{"nickname", "ゆい"}}, "0"},
            {P::CONTROLLER_SUCCESS_GET_PUBLISHER_INFO, {{"earn_point", 1200}}, "1200"},
            {P::MODEL_GET_PERFORMER_POINT, {{"point", 1234567.0}}, "1234567"},
            {P::MODEL_GET_PERFORMER_POINT, {{"point", 1e20}}, "100000000000000000000"},
            {P::MODEL_GET_PERFORMER_POINT, {{"point", "no number"}}, "100000000000000000000"},
            {P::MODEL_GET_MEMBER_POINT, {{"point", 7}}, "100000000000000000000"}});
    journal.clear();
    auto* count = make<Pub_PreviewCountView>();
    // The empty name means that creation asks for nothing. A count of 0 must show as a digit, not
    // as a blank label.
    follow(*this, count, {},
           {{P::MODEL_GET_PREVIEW_COUNT, {{"count", 0}}, "0"},
            {P::MODEL_GET_PREVIEW_COUNT, {{"count", 12}}, "12"}});
}

TEST_F(AudStatusTest, PointsFollowTheOwnRecordAndEveryMemberPointNotice) {
    auto* points = make<Aud_PointInfoView>();
    // The repeated own record takes 250 back to 300: the latest notice wins, whichever of the two
    // kinds it is. The 9 belongs to another client and is ignored.
    follow(*this, points, {},
           {{A::MODEL_GET_ADD_MY_CLIENT, {{"nickname", "けん"}, {"point", 300}}, "300"},
            {A::MODEL_GET_MEMBER_POINT, {{"point", 250}}, "250"},
            {A::MODEL_GET_ADD_MY_CLIENT, {{"nickname", "けん"}, {"point", 300}}, "300"},
            {A::MODEL_GET_ADD_CLIENT, {{"nickname", "ゆい"}, {"point", 9}}, "300"}});
}

// The strip shows only while waiting; its text and colour follow every echo, seen or not.
TEST_F(PubStatusTest, TheOnlineCommentStripShowsWhileWaiting) {
    auto* strip = make<Pub_OnlineCommentView>();
    EXPECT_TRUE(strip->isHidden());
    // While hidden, the strip gives its space back to the layout.
    EXPECT_FALSE(strip->sizePolicy().retainSizeWhenHidden());
    // Sent before waiting starts: the text must be stored although the strip stays hidden. The
    // colour arrives as 0xCC0066 and has to reach the style sheet as #CC0066.
    send(P::MODEL_GET_ONLINE_COMMENT, {{"comment", "<b>待ち合わせ中</b>"}, {"font_color", "0xCC0066"}});
    EXPECT_TRUE(strip->isHidden());
    EXPECT_EQ(strip->comment()->text(), "<b>待ち合わせ中</b>");
    EXPECT_EQ(strip->comment()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(strip->comment()->styleSheet().contains("#CC0066"));
    send(P::MODEL_GET_START_WAIT, {{"result", 1}});
    EXPECT_TRUE(strip->isVisible());
    send(P::MODEL_GET_ONLINE_COMMENT, {{"comment", "よろしく"}, {"font_color", "0x3366FF"}});
    EXPECT_EQ(strip->comment()->text(), "よろしく");
    EXPECT_TRUE(strip->comment()->styleSheet().contains("#3366FF"));
    send(P::MODEL_GET_MOVE_PREMIUM_TWO_SHOT, {{"room_user_hash", "a1"}});
    EXPECT_TRUE(strip->isHidden());
}
