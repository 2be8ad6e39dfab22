/*
 * Checks the order in which a view stack shows, initializes, announces, removes and deletes its
 * views, and when each change reports its end. The views write their life cycle into the fixture's
 * journal, while a signal spy counts transitionEnd. Pushing and popping change the stack and the
 * active view at once, but announcements and deletions wait for the event loop. Tests therefore
 * look at the state right after a call and again after settle().
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"

using ui::View;
using ui::ViewNavigator;

namespace {

// Writes its life cycle into a shared journal, so order across views can be checked.
class JournalView : public View {
public:
    JournalView(QString name, QStringList& journal) : name_(std::move(name)), journal_(journal) {
        connect(this, &View::createComplete, this, [this] {
            // Visibility is read at the moment of the signal, so the entry shows whether the view
            // was already on screen when it was announced.
            journal_ << name_ + ":created(" + data().toString() + "," +
                            (isVisible() ? "shown" : "hidden") + ")";
        });
        connect(this, &View::removeFromNavigator, this, [this] { journal_ << name_ + ":removed"; });
    }
    void initialize() override { journal_ << name_ + ":initialize"; }

private:
    QString name_;
    QStringList& journal_;
};

class ViewNavigatorTest : public testing::Test {
protected:
    void SetUp() override {
        navigator.resize(360, 640);
        navigator.show();
    }
    JournalView* view(const QString& name) { return new JournalView(name, journal); }
    // Runs the event loop until the pending transition ends.
    bool settle(int timeoutMs = 2000) { return ends.wait(timeoutMs); }

    // Declared before navigator and so destroyed after it, because the views keep a reference to
    // this list.
    QStringList journal;
    ViewNavigator navigator;
    // Comes after navigator, whose signal it connects to while being constructed.
    QSignalSpy ends{&navigator, &ViewNavigator::transitionEnd};
};

TEST_F(ViewNavigatorTest, PushShowsTheViewThenInitializesAndAnnouncesItWithItsData) {
    View* first = view("a");
    navigator.pushView(first, QStringLiteral("d1"));
    EXPECT_TRUE(journal.isEmpty()) << "nothing is announced inside pushView";
    EXPECT_EQ(ends.size(), 0);
    EXPECT_EQ(navigator.activeView(), first);
    EXPECT_EQ(first->navigator(), &navigator);
    EXPECT_EQ(first->geometry(), navigator.rect());
    ASSERT_TRUE(settle());
    // settle() returns at the end of the transition, so one more pass of the event loop delivers
    // what is still queued.
    QTest::qWait(0);
    EXPECT_EQ(journal, QStringList({"a:initialize", "a:created(d1,shown)"}));

    View* second = view("b");
    navigator.pushView(second);
    ASSERT_TRUE(settle());
    EXPECT_EQ(navigator.length(), 2);
    EXPECT_FALSE(first->isVisible()) << "a covered view leaves the screen";
    EXPECT_TRUE(second->isVisible());
}

TEST_F(ViewNavigatorTest, PopRemovesTheTopAndDeletesItFromTheEventLoop) {
    View* bottom = view("a");
    navigator.pushView(bottom);
    // A QPointer turns null when its view is deleted, which is how the test sees the moment of
    // deletion.
    QPointer<View> top = view("b");
    navigator.pushView(top);
    // Two pushes report two ends, so the test waits for the count instead of a single signal.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ends.size() == 2; }, 2000));
    journal.clear();

    bool aliveInHandler = false;
    QObject::connect(top, &View::removeFromNavigator, [&] { aliveInHandler = !top.isNull(); });
    navigator.popView();
    EXPECT_EQ(journal, QStringList({"b:removed"}));
    EXPECT_TRUE(aliveInHandler);
    // Code running in a removal handler can still use the view, since deletion waits for the event
    // loop.
    EXPECT_FALSE(top.isNull()) << "deleted later, not inside the pop";
    EXPECT_EQ(navigator.activeView(), bottom);
    EXPECT_TRUE(bottom->isVisible());
    ASSERT_TRUE(settle());
    QTest::qWait(0);
    EXPECT_TRUE(top.isNull());
}

TEST_F(ViewNavigatorTest, PopAllRemovesEveryViewTopFirst) {
    QPointer<View> a = view("a");
    QPointer<View> b = view("b");
    navigator.pushView(a);
    navigator.pushView(b);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ends.size() == 2; }, 2000));
    journal.clear();
    // Forgets the two ends of the pushes, so the count below belongs to popAll alone.
    ends.clear();

    navigator.popAll();
    EXPECT_EQ(journal, QStringList({"b:removed", "a:removed"}));
    EXPECT_EQ(navigator.length(), 0);
    EXPECT_EQ(navigator.activeView(), nullptr);
    ASSERT_TRUE(settle());
    // Clearing the whole stack is one change with one end, however many views it removes.
    EXPECT_EQ(ends.size(), 1);
    QTest::qWait(0);
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
}

TEST_F(ViewNavigatorTest, EveryChangeEndsAfterItsCallAlsoWithNothingToPop) {
    navigator.popAll();
    EXPECT_EQ(ends.size(), 0) << "never inside the call";
    ASSERT_TRUE(settle());
    navigator.popView();
    // Still the end of popAll: the pop on an empty stack reports its own only after the call.
    EXPECT_EQ(ends.size(), 1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(ends.size(), 2);
}

TEST_F(ViewNavigatorTest, ViewPoppedBeforeItsAnnouncementIsNeverInitialized) {
    navigator.pushView(view("a"));
    // The push has queued its announcement but the event loop has not run yet. Removing the view
    // now has to cancel that, leaving only the removal in the journal.
    navigator.popView();
    QTest::qWait(0);
    EXPECT_EQ(journal, QStringList({"a:removed"}));
}

TEST_F(ViewNavigatorTest, KeptViewSurvivesRemovalHiddenAndWithoutNavigator) {
    QPointer<View> kept = view("a");
    kept->setDestroyedWhenRemoved(false);
    navigator.pushView(kept);
    navigator.popAll();
    // The push and the popAll each report an end, although they follow one another directly.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ends.size() == 2; }, 2000));
    QTest::qWait(0);
    ASSERT_FALSE(kept.isNull());
    EXPECT_FALSE(kept->isVisible());
    EXPECT_EQ(kept->navigator(), nullptr);
}

TEST_F(ViewNavigatorTest, CrossFadeEndsAfterItsDuration) {
    navigator.pushView(view("a"));
    ASSERT_TRUE(settle());
    QElapsedTimer elapsed;
    elapsed.start();
    navigator.pushView(view("b"), {}, 150);
    ASSERT_TRUE(settle());
    // Ten milliseconds of slack below the 150 allow for a timer that fires slightly early.
    EXPECT_GE(elapsed.elapsed(), 140);
    EXPECT_EQ(ends.size(), 2);
}

TEST_F(ViewNavigatorTest, ChangeDuringACrossFadeEndsTheFadeFirst) {
    // A fade of 5000 ms outlasts the 2000 ms that settle() waits, so the test passes only if fades
    // are cut short. The pop ends the first push (1), the next push ends the pop (2), and the last
    // change then ends by itself (3).
    navigator.pushView(view("a"), {}, 5000);
    navigator.popView(5000);
    EXPECT_EQ(ends.size(), 1) << "the first fade ended at once";
    navigator.pushView(view("c"));
    EXPECT_EQ(ends.size(), 2);
    ASSERT_TRUE(settle());
    EXPECT_EQ(ends.size(), 3);
}

}  // namespace
