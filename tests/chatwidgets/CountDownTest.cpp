/*
 * Checks the count-down bar of both roles by announcing a number of seconds and stepping the
 * fixture's clock through them. The fixture makes a bar for each test, and run() follows one
 * announcement second by second, comparing the label, the blinking and the journal of sent
 * notifications. A bar counts down once in its life, so tests that go through several
 * announcements replace it between cases. Other tests cover unusable figures, repeated
 * announcements and a bar whose screen goes away in the middle of a count.
 */
#include <QLabel>
#include <QVariantAnimation>
#include <limits>

#include "RoomTypes.h"
#include "WidgetFixture.h"

using C = RoomAppConst;

namespace {
// Shown when disconnect_flg is 1; with any other value, or without the flag, the text starts with
// kEvent.
const QString kChat = QStringLiteral("チャット終了まで：");
const QString kEvent = QStringLiteral("イベント終了まで：");
}  // namespace

// One count-down from its announcement to its end: what it shows first, each second after,
// when it starts to blink and what it sends at zero.
struct CountDownCase {
    const char* label;
    QVariantMap announcement;
    QStringList shownEachSecond;  // from the start, one text per second until the end
    int blinkFromTick;            // 0: never blinks
    // The one notification expected in the journal once the count is over. It follows
    // disconnect_flg in the same way as the prefix does.
    QString endNotice;
};

template <class T>
class CountDownTest : public WidgetFixture<typename T::Core, typename T::AppConst> {
public:
    typename T::CountDownView* bar = nullptr;

    void SetUp() override {
        // The base set-up has to come first, because make and the clock belong to the fixture it
        // prepares.
        WidgetFixture<typename T::Core, typename T::AppConst>::SetUp();
        bar = this->template make<typename T::CountDownView>();
    }
    QString text() const { return bar->label()->text(); }
    bool blinking() const { return bar->blink()->state() == QAbstractAnimation::Running; }

    // Runs c through and checks every second of it.
    void run(const CountDownCase& c) {
        SCOPED_TRACE(c.label);
        this->send(C::MODEL_GET_MARRIGE_INTERVIEW_EVENT_LEFT_TIME, c.announcement);
        EXPECT_TRUE(bar->isVisible());
        // Drops the announcement itself from the journal, so whatever appears there afterwards was
        // sent by the count-down.
        this->journal.clear();
        for (int tick = 0; tick < c.shownEachSecond.size(); ++tick) {
            EXPECT_EQ(text(), c.shownEachSecond[tick]) << "tick " << tick;
            EXPECT_EQ(blinking(), c.blinkFromTick > 0 && tick >= c.blinkFromTick) << tick;
            EXPECT_TRUE(this->journal.entries().empty());
            // The second is split into 999 ms and 1 ms to show that the text changes on the full
            // second and not earlier. After the last text, that final millisecond ends the count.
            this->clock.advance(999);
            EXPECT_EQ(text(), c.shownEachSecond[tick]);
            this->clock.advance(1);
        }
        EXPECT_TRUE(bar->isHidden());
        EXPECT_FALSE(blinking());
        EXPECT_EQ(this->journal.names(), QStringList{c.endNotice});
        // Five more seconds would reveal a timer that kept running and sent the end notice again.
        this->clock.advance(5000);
        EXPECT_EQ(this->journal.names(), QStringList{c.endNotice});
    }
};
TYPED_TEST_SUITE(CountDownTest, RoleTypes, RoleNames);

namespace {
QStringList seconds(const QString& prefix, QList<const char*> figures) {
    QStringList texts;
    for (const char* figure : figures) {
        texts.append(prefix + figure + QStringLiteral("秒"));
    }
    return texts;
}
// Stops at 1, because on reaching zero the bar hides instead of showing "0秒". For 3 it gives the
// texts for 3, 2 and 1.
QStringList countFrom(const QString& prefix, int from) {
    QStringList texts;
    for (int s = from; s >= 1; --s) {
        texts.append(prefix + QString::number(s) + QStringLiteral("秒"));
    }
    return texts;
}
}  // namespace

TYPED_TEST(CountDownTest, EveryKindOfAnnouncementCountsDownToItsEnd) {
    // From 30 the bar blinks at tick 20, when it shows 10; shorter counts blink from their first
    // tick and not at the start. Zero and negative figures show "0秒" for one second and then end
    // without blinking. A figure of 2.5 shows 2.5, 1.5 and 0.5, so it lasts three full seconds.
    // Numbers given as text count like numbers.
    const CountDownCase cases[] = {
        {"chatEndsAfterThirty",
         {{"second", 30}, {"disconnect_flg", 1}},
         countFrom(kChat, 30),
         20,
         C::VIEW_END_COUNT_DOWN_WITH_DISCONNECT},
        {"eventOfFive",
         {{"second", 5}, {"disconnect_flg", 0}},
         countFrom(kEvent, 5),
         1,
         C::VIEW_END_COUNT_DOWN},
        {"zero",
         {{"second", 0}, {"disconnect_flg", 1}},
         seconds(kChat, {"0"}),
         0,
         C::VIEW_END_COUNT_DOWN_WITH_DISCONNECT},
        {"negativeShowsZero",
         {{"second", -4}, {"disconnect_flg", 0}},
         seconds(kEvent, {"0"}),
         0,
         C::VIEW_END_COUNT_DOWN},
        {"fractional",
         {{"second", 2.5}, {"disconnect_flg", 0}},
         seconds(kEvent, {"2.5", "1.5", "0.5"}),
         1,
         C::VIEW_END_COUNT_DOWN},
        {"secondAsText",
         {{"second", "3"}, {"disconnect_flg", "1"}},
         countFrom(kChat, 3),
         1,
         C::VIEW_END_COUNT_DOWN_WITH_DISCONNECT},
        {"flagMissing", {{"second", 2}}, countFrom(kEvent, 2), 1, C::VIEW_END_COUNT_DOWN},
        {"flagOtherThanOne",
         {{"second", 2}, {"disconnect_flg", 2}},
         countFrom(kEvent, 2),
         1,
         C::VIEW_END_COUNT_DOWN},
    };
    for (const CountDownCase& c : cases) {
        // The bar from the previous case has used up its single count-down and would ignore a new
        // announcement.
        delete this->bar;
        this->bar = this->template make<typename TypeParam::CountDownView>();
        this->run(c);
    }
}

// An announcement without a usable figure neither starts a count-down nor disturbs one that
// runs; a good one after it still counts.
TYPED_TEST(CountDownTest, AnAnnouncementWithoutAFiniteSecondIsDropped) {
    const double inf = std::numeric_limits<double>::infinity();
    // Covers values that are not finite, text that is no number, a type that does not convert to a
    // number and a missing field.
    const std::pair<const char*, QVariantMap> bad[] = {
        {"notANumber", {{"second", std::numeric_limits<double>::quiet_NaN()}}},
        {"infinite", {{"second", inf}}},
        {"minusInfinite", {{"second", -inf}}},
        {"infiniteAsText", {{"second", "Infinity"}}},
        {"textNotANumber", {{"second", "abc"}}},
        {"aList", {{"second", QVariantList{5}}}},
        {"missing", {}},
    };
    for (const auto& [label, fields] : bad) {
        SCOPED_TRACE(label);
        QVariantMap announcement = fields;
        // The flag is 1 here and 0 in the good announcement below, so the two would end with
        // different notices and the journal tells which of them counted.
        announcement.insert("disconnect_flg", 1);
        delete this->bar;
        this->bar = this->template make<typename TypeParam::CountDownView>();
        this->journal.clear();
        this->send(C::MODEL_GET_MARRIGE_INTERVIEW_EVENT_LEFT_TIME, announcement);
        EXPECT_TRUE(this->bar->isHidden());
        this->clock.advance(5000);
        EXPECT_EQ(this->journal.count(C::VIEW_END_COUNT_DOWN_WITH_DISCONNECT), 0);

        this->send(C::MODEL_GET_MARRIGE_INTERVIEW_EVENT_LEFT_TIME,
                   {{"second", 3}, {"disconnect_flg", 0}});
        this->clock.advance(1000);
        // Sent one second into the good count of 3. The text must stay at 2 with the event prefix,
        // and the end must still come two seconds later.
        this->send(C::MODEL_GET_MARRIGE_INTERVIEW_EVENT_LEFT_TIME, announcement);
        EXPECT_EQ(this->text(), kEvent + "2秒");
        this->clock.advance(1000);
        EXPECT_EQ(this->text(), kEvent + "1秒");
        this->clock.advance(1000);
        EXPECT_TRUE(this->bar->isHidden());
        EXPECT_EQ(this->journal.count(C::VIEW_END_COUNT_DOWN), 1);
        EXPECT_EQ(this->journal.count(C::VIEW_END_COUNT_DOWN_WITH_DISCONNECT), 0);
    }
}

TYPED_TEST(CountDownTest, StartsHiddenAndCountsDownOnceInItsLife) {
    EXPECT_TRUE(this->bar->isHidden());
    this->send(C::MODEL_GET_MARRIGE_INTERVIEW_EVENT_LEFT_TIME, {{"second", 3}, {"disconnect_flg", 0}});
    this->clock.advance(1000);
    // A usable announcement is ignored too while a count runs: neither the figure of 60 nor the
    // other prefix may appear.
    this->send(C::MODEL_GET_MARRIGE_INTERVIEW_EVENT_LEFT_TIME, {{"second", 60}, {"disconnect_flg", 1}});
    EXPECT_EQ(this->text(), kEvent + "2秒");
    this->clock.advance(2000);
    EXPECT_TRUE(this->bar->isHidden());
    this->send(C::MODEL_GET_MARRIGE_INTERVIEW_EVENT_LEFT_TIME, {{"second", 60}, {"disconnect_flg", 1}});
    EXPECT_TRUE(this->bar->isHidden());
    // Twice the 60 seconds announced, so a count started by either later announcement would have
    // ended and left its notice in the journal.
    this->clock.advance(120000);
    EXPECT_EQ(this->journal.count(C::VIEW_END_COUNT_DOWN), 1);
    EXPECT_EQ(this->journal.count(C::VIEW_END_COUNT_DOWN_WITH_DISCONNECT), 0);
}

// A count-down whose screen has gone ends nothing: it would otherwise end whatever session runs
// when it reaches zero, a relaunched one included.
TYPED_TEST(CountDownTest, ACountDownStopsWithItsScreen) {
    this->send(C::MODEL_GET_MARRIGE_INTERVIEW_EVENT_LEFT_TIME, {{"second", 5}, {"disconnect_flg", 1}});
    this->clock.advance(2000);
    // Three seconds are left at this point. Leaving the stage must remove the mediator and stop
    // the timer, as the next two checks show.
    this->bar->leaveStage();
    EXPECT_FALSE(this->core->hasMediator(QString(TypeParam::NAME) + "_CountDownViewMediator"));
    EXPECT_EQ(this->clock.runningTimers(), 0);
    this->clock.advance(10000);
    EXPECT_EQ(this->journal.count(C::VIEW_END_COUNT_DOWN_WITH_DISCONNECT), 0);
    // The stop applies to the old bar alone: a new one registers afresh and counts to its end,
    // which gives the single disconnect notice.
    auto* next = this->template make<typename TypeParam::CountDownView>();
    this->send(C::MODEL_GET_MARRIGE_INTERVIEW_EVENT_LEFT_TIME, {{"second", 1}, {"disconnect_flg", 1}});
    EXPECT_TRUE(next->isVisible());
    this->clock.advance(1000);
    EXPECT_EQ(this->journal.count(C::VIEW_END_COUNT_DOWN_WITH_DISCONNECT), 1);
}
