/*
 * Checks how room comments become text on screen, first through ChatLine alone, then through the
 * history, the balloons and the whole room screen. Most widget tests are typed tests that run once
 * per role, with the classes taken from PubTypes and AudTypes. A test makes its widget, sends
 * notifications through the fixture and then reads the widget's rows or labels, or the journal of
 * what was sent. Time moves only when a test advances the fixture's clock, so a balloon's life is
 * checked without waiting. The last two tests cover behaviour of one role and use that role's
 * fixture directly.
 */
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>

#include "RoomTypes.h"
#include "WidgetFixture.h"
#include "room/view/BalloonBG.h"
#include "room/view/BalloonHtmlText.h"
#include "room/view/ChatLine.h"
#include "room/view/ChatLogListItemRenderer.h"
#include "room/view/ChatLogListModel.h"
#include "shared/view/RowListView.h"
#include "room/view/ChatLogPopup.h"
#include "room/view/PointBG.h"
#include "room/view/RoomStyle.h"

using room::ChatLine;
using C = RoomAppConst;

namespace {

// What a rich-text label shows, as plain characters.
QString shown(const QLabel* label) {
    // The trip through a document resolves tags and entities, so "&lt;" in the markup comes back
    // as "<" and a "<br>" as a newline. A test can then compare with what a reader sees, however
    // the text was escaped.
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// The searched text color=' is seven characters long, so at + 7 is the first character of the
// value, and the seven taken from there are a full "#33b5e5". Markup without a colour gives an
// empty string, which fails any comparison with a colour.
QString colourOfMarkup(const QString& text) {
    const qsizetype at = text.indexOf(QStringLiteral("color='"));
    return at < 0 ? QString() : text.mid(at + 7, 7);
}

QString colourOf(const QLabel* label) { return colourOfMarkup(label->text()); }

// A history row as it is painted: its markup's plain characters, its colour and its height.
QString markupOf(const room::ChatLogRecord* history, int row) {
    // MarkupRole yields the row's HTML, while the model's default role yields the plain text; the
    // two must not be mixed up, since only the first carries the colour.
    return history->lines()->index(row).data(room::ChatLogListModel::MarkupRole).toString();
}

QString shownRow(const room::ChatLogRecord* history, int row) {
    QTextDocument document;
    document.setHtml(markupOf(history, row));
    return document.toPlainText();
}

QString rowColour(const room::ChatLogRecord* history, int row) {
    return colourOfMarkup(markupOf(history, row));
}

int rowCount(const room::ChatLogRecord* history) { return history->lines()->rowCount(); }

}  // namespace

// The chat line of each kind of comment, and how both displays write it.
struct LineCase {
    // Ends up as the test's name, so it must be unique among the cases and hold only letters,
    // digits and underscores, as googletest demands.
    const char* label;
    ChatLine::Kind kind;
    QVariantMap body;
    // The name to put in place of a sender whose member_type is 0. Left empty, it turns the
    // replacement off and the comment's own nickname stays.
    QString missingSender;
    QString text;
    QString colour;
    // Expected in the finished line, not in the comment: the admin and system cases get 100 though
    // their bodies carry no member_type, and a replaced sender's 0 becomes 2.
    int memberType;
};

class ChatLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ChatLineTest, TextColourAndMemberType) {
    const LineCase& c = GetParam();
    const QVariantMap line = ChatLine::fromComment(c.kind, c.body, c.missingSender);
    EXPECT_EQ(ChatLine::text(line), c.text);
    EXPECT_EQ(ChatLine::colour(line), c.colour);
    EXPECT_EQ(line.value("member_type").toInt(), c.memberType);
    // The line carries font_color exactly when the comment did. The black default is therefore
    // supplied when the colour is read, and a malformed colour stays in the line but is turned
    // down by ChatLine::colour.
    EXPECT_EQ(line.contains("font_color"), c.body.contains("font_color"));
}

// Name and text are joined by a full-width colon, so "けん" and "こんにちは" give "けん：こんにちは"; an empty or
// absent name drops the colon too. Admin comments carry their sender under "name" instead of
// "nickname". The last case tries to close the colour attribute early with a quote, and must fall
// back to black.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ChatLineTest,
    ::testing::Values(
        LineCase{"public", ChatLine::Kind::Public,
                 {{"comment", "こんにちは"}, {"nickname", "けん"}, {"member_type", 2},
                  {"font_color", "#33b5e5"}, {"room_user_hash", "r1"}},
                 {}, "けん：こんにちは", "#33b5e5", 2},
        LineCase{"publicWithoutNickname", ChatLine::Kind::Public,
                 {{"comment", "やあ"}, {"nickname", ""}, {"member_type", 1}}, {}, "やあ",
                 "#000000", 1},
        LineCase{"viewerSideUnknownSender", ChatLine::Kind::Public,
                 {{"comment", "どうも"}, {"nickname", "本名"}, {"member_type", 0},
                  {"font_color", "#ff0000"}},
                 "xxxさん", "xxxさん：どうも", "#ff0000", 2},
        LineCase{"performerSideKeepsMemberTypeZero", ChatLine::Kind::Public,
                 {{"comment", "どうも"}, {"nickname", "本名"}, {"member_type", 0}}, {},
                 "本名：どうも", "#000000", 0},
        LineCase{"admin", ChatLine::Kind::Admin,
                 {{"comment", "注意"}, {"name", "運営"}, {"font_color", "#cc0066"}}, {},
                 "運営：注意", "#cc0066", 100},
        LineCase{"systemWithoutNickname", ChatLine::Kind::System, {{"comment", "入室しました"}},
                 {}, "入室しました", "#000000", 100},
        LineCase{"colourNotInHashForm", ChatLine::Kind::System,
                 {{"comment", "x"}, {"font_color", "red' onmouseover='"}}, {}, "x", "#000000",
                 100}),
    [](const auto& info) { return info.param.label; });

TEST(ChatLineMarkupTest, ServerTextShowsAsTypedAndChangesNoFormatting) {
    // Mixes real tags, an entity that is already escaped and both kinds of quote. If "&amp;" were
    // passed on unescaped, it would show as a bare "&" and the comparison below would fail.
    const QString typed = QStringLiteral("<b>太字</b> &amp; <font color='red'>x</font> \"q\" 'a'");
    const QVariantMap line{{"comment", typed}, {"nickname", "<i>名</i>&lt;"},
                           {"font_color", "#3300cc"}};
    const QString markup = ChatLine::markup(line);
    EXPECT_FALSE(markup.contains("<b>"));
    // The font tag delimits its attribute with single quotes, so single quotes in the comment have
    // to be escaped as well as the angle brackets.
    EXPECT_FALSE(markup.contains("'a'"));
    QTextDocument document;
    document.setHtml(markup);
    // The nickname goes through the same escaping as the comment: its tags and its "&lt;" must
    // also survive the round trip character for character.
    EXPECT_EQ(document.toPlainText(), QStringLiteral("<i>名</i>&lt;：") + typed);
    EXPECT_TRUE(markup.startsWith("<font color='#3300cc'>"));
}

TEST(ChatLineMarkupTest, ACarriageReturnBreaksTheLine) {
    // With neither nickname nor font_color in the line, the markup has no colon and falls back to
    // black, which lets the whole string be compared at once.
    const QString markup = ChatLine::markup({{"comment", "一行目\r二行目"}});
    EXPECT_EQ(markup, "<font color='#000000'>一行目<br>二行目</font>");
}

template <class T>
class ChatDisplayTest : public WidgetFixture<typename T::Core, typename T::AppConst> {};
TYPED_TEST_SUITE(ChatDisplayTest, RoleTypes, RoleNames);

// Every part of type Part inside the screen is the role's twin, and there is at least one.
template <class Twin, class Part>
void expectOnlyTwins(const QWidget* screen, const char* part) {
    // findChildren searches the whole tree below the screen. The check for an empty list matters
    // because the loop would otherwise pass without having looked at anything.
    const QList<Part*> parts = screen->findChildren<Part*>();
    EXPECT_FALSE(parts.isEmpty()) << part;
    for (Part* found : parts) {
        EXPECT_TRUE(qobject_cast<Twin*>(found)) << part << " " << found->objectName().toStdString();
    }
}

// The role's room screen builds the role's rows, balloons and pictures, history and balloons
// alike.
TYPED_TEST(ChatDisplayTest, RoomScreenBuildsTheRolesTwins) {
    auto* screen = this->template make<typename TypeParam::ChatView>(QSize(540, 960));
    // The move and the two comments fill the screen: each comment adds a row to the history and a
    // balloon, so every kind of part looked for below exists by then.
    this->send(TypeParam::MOVE_INTO_CHAT, {{"room_user_hash", "a1"}});
    this->send(C::MODEL_GET_SYSTEM_COMMENT, {{"comment", "ようこそ"}});
    this->send(C::MODEL_GET_ADMIN_COMMENT, {{"comment", "注意"}, {"name", "運営"}});
    expectOnlyTwins<typename TypeParam::ChatLogListItemRenderer, room::ChatLogListItemRenderer>(
        screen, "history row");
    expectOnlyTwins<typename TypeParam::ChatLogPopup, room::ChatLogPopup>(screen, "balloon");
    expectOnlyTwins<typename TypeParam::BalloonHtmlText, room::BalloonHtmlText>(screen,
                                                                                "balloon body");
    expectOnlyTwins<typename TypeParam::BalloonBG, room::BalloonBG>(screen, "balloon picture");
    expectOnlyTwins<typename TypeParam::PointBG, room::PointBG>(screen, "point picture");
    // One picture behind the history and one behind the text of each of the two balloons.
    EXPECT_EQ(screen->template findChildren<room::BalloonBG*>().size(), 3);
    for (const room::BalloonHtmlText* body : screen->template findChildren<room::BalloonHtmlText*>()) {
        // A widget's children are listed in stacking order, lowest first. The picture must come
        // before the label in that list, or it would be painted over the text.
        const QObjectList stack = body->children();
        EXPECT_LT(stack.indexOf(body->findChild<room::BalloonBG*>()), stack.indexOf(body->msg()));
    }
}

// Every kind of comment reaches the history as a row, in arrival order, in its colour.
TYPED_TEST(ChatDisplayTest, HistoryCollectsEveryCommentInOrder) {
    auto* history = this->template make<typename TypeParam::ChatLogRecord>();
    // The history starts hidden and is never shown in this test, so the rows below prove that
    // collecting does not depend on being visible.
    EXPECT_TRUE(history->isHidden());
    this->send(C::CONTROLLER_GET_PUBLIC_COMMENT,
               {{"comment", "こんにちは"}, {"nickname", "けん"}, {"member_type", 2},
                {"font_color", "#33b5e5"}});
    this->send(C::MODEL_GET_ADMIN_COMMENT, {{"comment", "注意"}, {"name", "運営"}});
    this->send(C::MODEL_GET_SYSTEM_COMMENT, {{"comment", "<b>&amp;</b>"}, {"nickname", ""}});
    ASSERT_EQ(rowCount(history), 3);
    EXPECT_EQ(shownRow(history, 0), "けん：こんにちは");
    EXPECT_EQ(rowColour(history, 0), "#33b5e5");
    EXPECT_EQ(shownRow(history, 1), "運営：注意");
    // This admin comment has no font_color, so its row takes the black default rather than a
    // colour of its own for admins.
    EXPECT_EQ(rowColour(history, 1), "#000000");
    EXPECT_EQ(shownRow(history, 2), "<b>&amp;</b>");
    // The default role returns the comment as it was typed, without markup or escaping, and
    // without a colon because the nickname is empty.
    EXPECT_EQ(history->lines()->index(2).data().toString(), "<b>&amp;</b>");
    // The journal holds just the three notifications sent here, so the history answers a comment
    // with no notification of its own.
    EXPECT_EQ(this->journal.names(),
              (QStringList{C::CONTROLLER_GET_PUBLIC_COMMENT, C::MODEL_GET_ADMIN_COMMENT,
                           C::MODEL_GET_SYSTEM_COMMENT}));
}

// Lines that came while the history was hidden are all there when the toggle shows it, and
// every new line scrolls to the end, also after the user scrolled back.
TYPED_TEST(ChatDisplayTest, HistoryScrollsToItsEndHiddenOrShown) {
    // Only 240 pixels high, so that thirty rows cannot fit and there is something to scroll.
    auto* history = this->template make<typename TypeParam::ChatLogRecord>(QSize(480, 240));
    for (int i = 0; i < 30; ++i) {
        this->send(C::MODEL_GET_SYSTEM_COMMENT, {{"comment", QString("行 %1").arg(i)}});
    }
    this->send(C::VIEW_CLICK_CHAT_RECORD, {{"is_on", true}});
    ASSERT_TRUE(history->isVisible());
    QScrollBar* bar = history->list()->verticalScrollBar();
    // Without overflow the maximum would be 0, and the next comparison would hold even if the
    // history never scrolled.
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    // Stands for the user scrolling back to the oldest line; the next comment must still bring the
    // view to the end.
    bar->setValue(0);
    this->send(C::MODEL_GET_SYSTEM_COMMENT, {{"comment", "最新"}});
    EXPECT_EQ(bar->value(), bar->maximum());
    ASSERT_EQ(rowCount(history), 31);
    EXPECT_EQ(shownRow(history, 30), "最新");
    const QRect newest = history->list()->rowRect(30);
    EXPECT_FALSE(newest.isEmpty());
    // QRect::bottom() is the last pixel row inside the rectangle, hence height - 1 for a row that
    // ends exactly at the viewport's lower edge.
    EXPECT_LE(newest.bottom(), history->list()->viewport()->height() - 1);
    this->send(C::VIEW_CLICK_CHAT_RECORD, {{"is_on", false}});
    EXPECT_FALSE(history->isVisible());
}

// A full history keeps its newest lines, the oldest leaving first, shows the newest at the
// bottom, and is painted without a widget per row.
TYPED_TEST(ChatDisplayTest, AFullHistoryKeepsItsNewestRowsWithNoWidgetPerRow) {
    auto* history = this->template make<typename TypeParam::ChatLogRecord>(QSize(480, 240));
    this->send(C::VIEW_CLICK_CHAT_RECORD, {{"is_on", true}});
    this->send(C::MODEL_GET_SYSTEM_COMMENT, {{"comment", "行 0"}});
    // Counted after the first row, so widgets that might appear along with it are part of the
    // baseline and only growth per further row would show.
    const qsizetype widgetsWithOneRow = history->template findChildren<QWidget*>().size();
    const int max = RoomStyle::CHAT_HISTORY_MAX_LINES;
    // Together with "行 0" this sends max + 20 lines, numbered 0 to max + 19. The history keeps max
    // of them, so 0 to 19 leave and "行 20" becomes the first row.
    for (int i = 1; i < max + 20; ++i) {
        this->send(C::MODEL_GET_SYSTEM_COMMENT, {{"comment", QString("行 %1").arg(i)}});
    }
    ASSERT_EQ(rowCount(history), max);
    EXPECT_EQ(shownRow(history, 0), "行 20");
    EXPECT_EQ(shownRow(history, max - 1), QString("行 %1").arg(max + 19));
    EXPECT_EQ(history->template findChildren<QWidget*>().size(), widgetsWithOneRow);
    shared::RowListView* list = history->list();
    // Nothing is left to scroll, so the rectangles read below are final positions and not a stage
    // on the way to the end.
    EXPECT_EQ(list->remainingScrollDistance(), 0);
    const QRect newest = list->rowRect(max - 1);
    ASSERT_FALSE(newest.isEmpty());
    EXPECT_LE(newest.bottom(), list->viewport()->height() - 1);
    EXPECT_EQ(list->indexAt(newest.center()).row(), max - 1);
    // A row scrolled out of view has an empty rectangle, which also shows that the kept rows do
    // not all fit in the viewport.
    EXPECT_TRUE(list->rowRect(0).isEmpty());
}

TYPED_TEST(ChatDisplayTest, ACarriageReturnMakesTheRowOneLineTaller) {
    auto* history = this->template make<typename TypeParam::ChatLogRecord>();
    this->send(C::VIEW_CLICK_CHAT_RECORD, {{"is_on", true}});
    this->send(C::MODEL_GET_SYSTEM_COMMENT, {{"comment", "一行"}});
    this->send(C::MODEL_GET_SYSTEM_COMMENT, {{"comment", "一行\r二行"}});
    ASSERT_EQ(rowCount(history), 2);
    // The rows have no widgets to ask for a font; the list's item delegate paints them, so its
    // font decides the height of a line.
    const auto* rows = qobject_cast<room::ChatLogListItemRenderer*>(history->list()->itemDelegate());
    ASSERT_NE(rows, nullptr);
    const int lineHeight = QFontMetrics(rows->font()).lineSpacing();
    // Taking the difference of the two rows cancels the padding they share and leaves the one
    // extra line. Two pixels of tolerance are allowed around the font's line spacing.
    EXPECT_NEAR(history->list()->rowRect(1).height() - history->list()->rowRect(0).height(),
                lineHeight, 2);
    EXPECT_EQ(shownRow(history, 1), "一行\n二行");
}

// Each balloon lives three seconds from its arrival, seen or not; the newest is at the bottom.
TYPED_TEST(ChatDisplayTest, BalloonsStackNewestAtTheBottomAndLeaveOldestFirst) {
    auto* area = this->template make<typename TypeParam::ChatLogPopupArea>(QSize(480, 400));
    // The balloons arrive at 0, 400 and 800 ms, and the clock stands at 1200 when the loop ends.
    // They are therefore due to leave at 3000, 3400 and 3800 ms.
    for (const char* text : {"一", "二", "三"}) {
        this->send(C::MODEL_GET_SYSTEM_COMMENT, {{"comment", text}});
        this->clock.advance(400);
    }
    // The area is still hidden while the balloons gather and age; the move only reveals those
    // already there.
    EXPECT_TRUE(area->isHidden());
    this->send(TypeParam::MOVE_INTO_CHAT, {{"room_user_hash", "me"}});
    ASSERT_TRUE(area->isVisible());
    auto balloons = area->balloons();
    ASSERT_EQ(balloons.size(), 3);
    EXPECT_EQ(shown(balloons[2]->balloon()->msg()), "三");
    EXPECT_LT(balloons[0]->y(), balloons[1]->y());
    EXPECT_LT(balloons[1]->y(), balloons[2]->y());
    EXPECT_EQ(balloons[2]->geometry().bottom(), area->height() - 1);
    // Brings the clock from 1200 to 3000 ms, the moment the first balloon is due, so two remain.
    // The next 800 ms reach 3800 and take both of the others.
    this->clock.advance(3000 - 1200);
    ASSERT_EQ(area->balloons().size(), 2);
    EXPECT_EQ(shown(area->balloons()[0]->balloon()->msg()), "二");
    this->clock.advance(800);
    EXPECT_TRUE(area->balloons().empty());
}

// The toggle's notice shows one display and hides the other; a move into a chat shows the
// balloons whatever the toggle says.
TYPED_TEST(ChatDisplayTest, TheToggleChoosesTheDisplay) {
    auto* history = this->template make<typename TypeParam::ChatLogRecord>();
    auto* area = this->template make<typename TypeParam::ChatLogPopupArea>();
    this->send(TypeParam::MOVE_INTO_CHAT, {{"room_user_hash", "me"}});
    EXPECT_TRUE(area->isVisible());
    EXPECT_FALSE(history->isVisible());
    this->send(C::VIEW_CLICK_CHAT_RECORD, {{"is_on", true}});
    EXPECT_FALSE(area->isVisible());
    EXPECT_TRUE(history->isVisible());
    // The move shows the balloons but leaves the history as it was, so both displays are visible
    // until the toggle is sent again.
    this->send(TypeParam::MOVE_INTO_CHAT, {{"room_user_hash", "me"}});
    EXPECT_TRUE(area->isVisible());
    EXPECT_TRUE(history->isVisible());
    this->send(C::VIEW_CLICK_CHAT_RECORD, {{"is_on", false}});
    EXPECT_TRUE(area->isVisible());
    EXPECT_FALSE(history->isVisible());
}

TYPED_TEST(ChatDisplayTest, ABalloonShowsServerTextAsTypedInItsColour) {
    auto* area = this->template make<typename TypeParam::ChatLogPopupArea>();
    // Puts tags, an entity and a carriage return in the comment and an ampersand in the nickname,
    // so name and text must both be escaped while the carriage return still breaks the line. No
    // font_color is given, hence black.
    this->send(C::CONTROLLER_GET_PUBLIC_COMMENT,
               {{"comment", "<u>下線</u>&lt;\r二行目"}, {"nickname", "a&b"}, {"member_type", 1}});
    ASSERT_EQ(area->balloons().size(), 1);
    QLabel* msg = area->balloons()[0]->balloon()->msg();
    EXPECT_EQ(shown(msg), "a&b：<u>下線</u>&lt;\n二行目");
    EXPECT_EQ(colourOf(msg), "#000000");
}

using AudWidgetTest = WidgetFixture<Aud_ApplicationFacade, Aud_AppConst>;
using PubWidgetTest = WidgetFixture<Pub_ApplicationFacade, Pub_AppConst>;

// Only the viewer shows other viewers' comments, under the stand-in name.
TEST_F(AudWidgetTest, AnUnlistedSenderShowsUnderTheStandInName) {
    auto* history = make<Aud_ChatLogRecord>();
    // A member_type of 0 triggers the replacement: the nickname "本名" must not appear anywhere in
    // the row.
    send(C::CONTROLLER_GET_PUBLIC_COMMENT,
         {{"comment", "どうも"}, {"nickname", "本名"}, {"member_type", 0}});
    ASSERT_EQ(rowCount(history), 1);
    EXPECT_EQ(shownRow(history, 0), "xxxさん：どうも");
}

// The premium-move message is the performer's own system line, in both displays.
TEST_F(PubWidgetTest, ThePremiumMoveMessageShowsAloneInItsColour) {
    auto* history = make<Pub_ChatLogRecord>();
    auto* area = make<Pub_ChatLogPopupArea>();
    // The empty nickname leaves the message without a colon. The chat_mode and stat fields travel
    // along in the body but do not show up in the row's text.
    send(Pub_AppConst::VIEW_ADD_SYSTEM_COMMENT_LOG,
         {{"chat_mode", 5}, {"stat", 2}, {"comment", "プレミアム２ショットに移行しました。"},
          {"nickname", ""}, {"font_color", "#3300cc"}});
    ASSERT_EQ(rowCount(history), 1);
    EXPECT_EQ(shownRow(history, 0), "プレミアム２ショットに移行しました。");
    EXPECT_EQ(rowColour(history, 0), "#3300cc");
    ASSERT_EQ(area->balloons().size(), 1);
    EXPECT_EQ(colourOf(area->balloons()[0]->balloon()->msg()), "#3300cc");
}
