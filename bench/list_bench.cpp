// Prints what the one-to-one user list costs with many users: showing a long online list,
// scrolling it from top to bottom, a burst of arrivals, and the memory it all takes. The list
// screen runs on a bare core over a phone-sized window, fed the bodies the call-server client
// sends. Then the video chat's text log and both rooms' chat history, fed one line at a time.
// It measures; it asserts nothing.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>

#include "BenchSupport.h"
#include "app/constant/AppConst.h"
#include "app/constant/UserListBody.h"
#include "app/view/AppViewMediators.h"
#include "app/view/component/UserListView.h"
#include "app/view/component/subview/OnlineUserList.h"
#include "aud/Aud_ApplicationFacade.h"
#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_ChatLogRecord.h"
#include "mvc/Facade.h"
#include "platform/runtime/RuntimeServices.h"
#include "platform/ui/Scale.h"
#include "platform/ui/ViewNavigator.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_ChatLogRecord.h"
#include "room/view/ChatLogListModel.h"
#include "shared/view/WidgetLife.h"
#include "support/FakeRuntime.h"
#include "support/NotificationJournal.h"

namespace {

using namespace bench;
using C = AppConst;

// The key under which the core is created, and by which it is removed again.
const QString kCore = QStringLiteral("list_bench");

struct BareCore : mvc::Facade {
    BareCore() : Facade(kCore) {}
};

// One user record. The index makes the client_hash unique, and sex alternates: user(0) has 1,
// user(1) has 2.
QVariantMap user(int i) {
    const QString n = QString::number(i);
    return {{QStringLiteral("handle_name"), QStringLiteral("ユーザー") + n},
            {QStringLiteral("comment"), QStringLiteral("よろしくお願いします ") + n},
            {QStringLiteral("sex"), i % 2 + 1},
            {QStringLiteral("client_hash"), QStringLiteral("hash-") + n}};
}

const QString kLine = QStringLiteral("こんにちは、今日はいい天気ですね。またお話ししましょう");

// totalMs covers the whole feed in milliseconds, while last is in microseconds.
struct LineCosts {
    qint64 totalMs = 0;
    Spread last;
};

// Sends one line at a time, each followed by a turn of the event loop, as the server delivers
// them; the spread is over the last 100 lines.
template <class Send>
LineCosts feedLines(int lines, Send send) {
    QList<qint64> costs;
    QElapsedTimer all;
    all.start();
    for (int i = 0; i < lines; ++i) {
        QElapsedTimer clock;
        clock.start();
        send(kLine + QString::number(i));
        // The turn of the event loop is inside the timed span, so work a line puts off until later
        // is charged to that line.
        QCoreApplication::processEvents();
        costs.append(clock.nsecsElapsed() / 1000);
    }
    return {all.elapsed(), spreadOf(costs.mid(costs.size() - std::min<qsizetype>(100, costs.size())))};
}

// A room's chat history, shown, on a core whose commands are all stood in for, fed system
// comments.
template <class Core, class AppConst, class History>
void roomHistory(const char* role, int comments) {
    Core* core = Core::getInstance();
    QStringList names;
    // Each entry is a pair whose second part is the notification's name; the journal is installed
    // for all of them.
    for (const auto& entry : AppConst::notificationNames()) names.append(entry.second);
    NotificationJournal journal;
    journal.install(*core, names);
    {
        // The inner block destroys the window, and with it the history it owns as parent, before
        // the core is removed below.
        QWidget window;
        window.resize(ui::Scale::size(720, 1280));
        auto* history = new History(&window);
        // The history takes the lower half of the window.
        history->setGeometry(0, window.height() / 2, window.width(), window.height() / 2);
        shared::WidgetLife::initializeTree(history);
        window.show();
        // Switches the history on before the first comment is fed, so the timings include the work
        // of a visible list.
        core->sendNotification(AppConst::VIEW_CLICK_CHAT_RECORD, {{QStringLiteral("is_on"), true}});
        QCoreApplication::processEvents();
        const LineCosts costs = feedLines(comments, [&](const QString& text) {
            core->sendNotification(AppConst::MODEL_GET_SYSTEM_COMMENT,
                                   {{QStringLiteral("comment"), text},
                                    {QStringLiteral("nickname"), QStringLiteral("けん")}});
        });
        // The row count is printed beside the number of comments sent, so a model that drops old
        // lines shows up here. It must be read inside this block, while the history exists.
        std::printf(
            "%s chat history of %d comments: %lld ms in all, %lld rows kept; the last 100 "
            "median %lld us, p95 %lld us\n",
            role, comments, qlonglong(costs.totalMs), qlonglong(history->lines()->rowCount()),
            qlonglong(costs.last.median), qlonglong(costs.last.p95));
    }
    // Lets events left over from closing the window run while the core still exists.
    QCoreApplication::processEvents();
    mvc::Facade::removeCore(Core::NAME);
}

// The time until the screen has taken everything in and painted once.
qint64 settle(QWidget* window, QElapsedTimer& clock) {
    // The first call runs the pending events, the second delivers what those have posted in turn.
    // grab then renders the window at once, so the time includes layout and painting even on a
    // platform without a display.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    window->grab();
    return clock.elapsed();
}

// Holds the core, the window and the open user list for the measurements. Construction opens the
// screen, and ready must be true before the other methods are called, since they use screen_
// unchecked. The measurements build on each other: scroll and arrivals work on the list that
// onlineList has filled.
class Bench {
public:
    Bench() {
        core_ = mvc::Facade::getInstance<BareCore>(kCore);
        window_.resize(ui::Scale::size(720, 1280));
        // Owned by window_ as its parent, so it is not deleted here.
        navigator_ = new ui::ViewNavigator(&window_);
        navigator_->setGeometry(window_.rect());
        window_.show();
        // The mediators have to be registered before the notification that asks for the user list,
        // or no one would answer it.
        AppViewMediators::registerWith(*core_, navigator_);
        core_->sendNotification(C::VIEW_SHOW_USER_LIST_VIEW,
                                {{QStringLiteral("handle_name"), QStringLiteral("me")},
                                 {QStringLiteral("client_hash"), QStringLiteral("own")}});
        spin(300);
        // Null when no user list is the active view, which ready reports.
        screen_ = qobject_cast<UserListView*>(navigator_->activeView());
    }
    // The order matters: the core is told to close while the views still exist, the views go while
    // the core can still be reached, and only then is the core removed.
    ~Bench() {
        core_->sendNotification(C::CLOSE_PROCESS);
        navigator_->popAll();
        spin(50);
        mvc::Facade::removeCore(kCore);
    }
    bool ready() const { return screen_ != nullptr; }

    void onlineList(int users) {
        QVariantList records;
        for (int i = 0; i < users; ++i) records.append(user(i));
        const QVariantMap body = UserListBody::of(records);
        // Read after the records are built, so the growth printed below leaves them out; the clock
        // starts later still.
        const long rss = statusKb("VmRSS:");
        QElapsedTimer clock;
        clock.start();
        core_->sendNotification(C::MODEL_SUCCESS_REQUEST_ONLINE_USERS, body);
        const qint64 shown = settle(&window_, clock);
        std::printf("online list of %d: shown in %lld ms, %d rows; RSS +%ld kB\n", users,
                    qlonglong(shown), screen_->onlineUserList()->count(), statusKb("VmRSS:") - rss);
    }

    void scroll() {
        auto* list = screen_->findChild<QAbstractScrollArea*>(QStringLiteral("online_user_list"));
        QScrollBar* bar = list->verticalScrollBar();
        const int steps = 200;
        QList<qint64> costs;
        qint64 total = 0;
        for (int s = 1; s <= steps; ++s) {
            QElapsedTimer clock;
            clock.start();
            // Multiplied in 64 bits: a range of 20,000,000 px times step 200 is 4,000,000,000,
            // more than an int holds. The last step lands exactly on the maximum, which is read
            // anew each time in case the range changes.
            bar->setValue(int(qint64(bar->maximum()) * s / steps));
            QCoreApplication::processEvents();
            // Forces the visible rows to be drawn in each step, so painting is part of its cost.
            list->viewport()->grab();
            costs.append(clock.nsecsElapsed() / 1000);
            // Summed in microseconds and divided by 1000 only when printed.
            total += costs.last();
        }
        const Spread spread = spreadOf(costs);
        std::printf(
            "scroll top to bottom in %d steps (range %d px): %lld ms in all, step median "
            "%lld us, p95 %lld us, worst %lld us\n",
            steps, bar->maximum(), qlonglong(total / 1000), qlonglong(spread.median),
            qlonglong(spread.p95), qlonglong(*std::max_element(costs.begin(), costs.end())));
    }

    // Adds count users numbered from first. Passing the size of the current list as first gives
    // hashes that are not in it yet: after 20000 users the arrivals start at hash-20000.
    void arrivals(int count, int first) {
        const int before = screen_->onlineUserList()->count();
        const long rss = statusKb("VmRSS:");
        QElapsedTimer clock;
        clock.start();
        // No turn of the event loop between the arrivals: they reach the screen as one burst, and
        // settle then waits once for the result.
        for (int i = 0; i < count; ++i) {
            core_->sendNotification(C::MODEL_ADD_ONLINE_CLIENT,
                                    UserListBody::arrival(user(first + i)));
        }
        const qint64 shown = settle(&window_, clock);
        std::printf("burst of %d arrivals: shown in %lld ms, rows %d -> %d; RSS +%ld kB\n", count,
                    qlonglong(shown), before, screen_->onlineUserList()->count(),
                    statusKb("VmRSS:") - rss);
    }

    // The video chat's text log, filled by the server one delivered line at a time.
    void chatLog(int lines) {
        core_->sendNotification(C::MODEL_SHOW_VIDEO_CHAT_VIEW);
        // The chat screen gets half a second to open before timing starts, so its opening is not
        // charged to the first lines.
        spin(500);
        const LineCosts costs = feedLines(lines, [&](const QString& text) {
            core_->sendNotification(C::MODEL_GET_MESSAGE, {{QStringLiteral("message"), text}});
        });
        std::printf(
            "chat log of %d lines: %lld ms in all; the last 100 lines median %lld us, p95 %lld "
            "us\n",
            lines, qlonglong(costs.totalMs), qlonglong(costs.last.median),
            qlonglong(costs.last.p95));
    }

private:
    mvc::Facade* core_ = nullptr;
    QWidget window_;
    ui::ViewNavigator* navigator_ = nullptr;
    UserListView* screen_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    // Must be set before QApplication is constructed, which reads it. A platform that is already
    // set is kept, so the benchmark can also run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int users = 20000;
    int arrivals = 3000;
    int lines = 300;
    int comments = 0;
    const QStringList args = app.arguments();
    // Stops one short of the end, so an option without a value is ignored. A value that is not a
    // number reads as 0, which --lines raises to 1.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QStringLiteral("--users")) users = std::max(0, args[i + 1].toInt());
        if (args[i] == QStringLiteral("--arrivals")) arrivals = std::max(0, args[i + 1].toInt());
        if (args[i] == QStringLiteral("--lines")) lines = std::max(1, args[i + 1].toInt());
        if (args[i] == QStringLiteral("--comments")) comments = std::max(0, args[i + 1].toInt());
    }
    // Fixed before Bench is constructed, because the window size there goes through ui::Scale.
    ui::Scale::setRuntimeDpi(240);
    FakeRuntime runtime;
    runtime::RuntimeServices::install(&runtime, nullptr);
    {
        // The block ends Bench, and removes its core, before the room histories run and the
        // runtime is uninstalled.
        Bench bench;
        if (!bench.ready()) {
            std::printf("the user list screen did not open\n");
            return 1;
        }
        // Taken with the screen already open but still without users, so the rise to the end
        // figure is due to the measurements.
        const long startRss = statusKb("VmRSS:");
        bench.onlineList(users);
        bench.scroll();
        bench.arrivals(arrivals, users);
        bench.chatLog(lines);
        std::printf("RSS at start %ld kB, at end %ld kB, peak %ld kB\n", startRss,
                    statusKb("VmRSS:"), statusKb("VmHWM:"));
    }
    // Off unless --comments gives a number above 0.
    if (comments > 0) {
        roomHistory<Pub_ApplicationFacade, Pub_AppConst, Pub_ChatLogRecord>("publisher", comments);
        roomHistory<Aud_ApplicationFacade, Aud_AppConst, Aud_ChatLogRecord>("audience", comments);
    }
    // Withdrawn while runtime is still alive, so the services do not keep a pointer to a destroyed
    // object.
    runtime::RuntimeServices::install(nullptr, nullptr);
    return 0;
}
