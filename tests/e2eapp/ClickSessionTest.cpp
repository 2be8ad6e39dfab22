/*
 * Runs the app with its real widgets in a window and drives it with mouse and key events. SetUp
 * brings up the first screen, registerByForm goes on to the user list, and tapUser from there to a
 * user's page, so they are called in that order. Widgets and screens are found by object name, and
 * the helpers poll with a time limit because screens, popups and lists appear over several turns
 * of the event loop.
 */
#include "ClickSessionTest.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>

#include "app/constant/AppConst.h"
#include "app/view/component/AppPopupView.h"
#include "app/view/component/subview/OnlineUserList.h"
#include "platform/ui/CrossFadeOverlay.h"
#include "platform/ui/Scale.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"
#include "support/PopupClicker.h"

void ClickSessionTest::SetUp() {
    // A peer process of the two-process test shares its parent's stand-in and leaves it be.
    if (server_) {
        ASSERT_TRUE(server_->reset());
    }
    // Set before the first size is computed, so that the window and the screens are laid out at
    // the same scale.
    ui::Scale::setRuntimeDpi(240);
    window = std::make_unique<QWidget>();
    window->resize(ui::Scale::size(720, 1280));
    navigator = new ui::ViewNavigator(window.get());
    navigator->setGeometry(window->rect());
    window->show();
    // Registered before the core is invoked, so the log also holds what is sent during start-up;
    // registerByForm looks there for the account check.
    core->registerMediator(log);
    core->invoke(navigator);
    ASSERT_TRUE(waitForScreen("UserRegisterView"));
}

void ClickSessionTest::TearDown() {
    if (!navigator) return;  // skipped before it was set up
    // The core is closed while its screens still exist, then the screens are popped and the loop
    // runs briefly before the window goes. The last line carries out deletions still queued, which
    // would otherwise reach into the next test.
    core->closeProcess();
    navigator->popAll();
    QTest::qWait(20);
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* ClickSessionTest::widget(const QString& name, int timeoutMs) const {
    return PopupClicker(window.get()).widget(name, timeoutMs);
}

// False only means that the widget was not found; whether the click had an effect must be checked
// by what follows it.
bool ClickSessionTest::click(const QString& name) {
    QWidget* target = widget(name);
    if (!target) return false;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    return true;
}

void ClickSessionTest::typeInto(const QString& name, const QString& text) {
    QWidget* input = widget(name);
    ASSERT_TRUE(input) << name.toStdString();
    // The click gives the field the focus, and selecting its content lets the first typed
    // character replace the old text. With an empty text nothing is typed, so the old content
    // stays.
    QTest::mouseClick(input, Qt::LeftButton);
    if (auto* line = qobject_cast<QLineEdit*>(input)) line->selectAll();
    if (auto* area = qobject_cast<QPlainTextEdit*>(input)) area->selectAll();
    // keyClicks takes ASCII only; each character goes as a key event carrying its text.
    for (const QChar ch : text) {
        QTest::sendKeyEvent(QTest::Click, input, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

QString ClickSessionTest::screenName() const {
    return navigator->activeView() ? navigator->activeView()->objectName() : QString();
}

// The screen announces its creation on the event-loop turn after it is pushed.
bool ClickSessionTest::waitForScreen(const QString& screen, int timeoutMs) const {
    const bool onTop = QTest::qWaitFor(
        [&] {
            ui::View* top = navigator->activeView();
            return top && top->objectName() == screen && top->isVisible();
        },
        timeoutMs);
    // Leaves time for that announcement. The result was settled before this pause and is not
    // checked again.
    QTest::qWait(50);
    return onTop;
}

AppPopupView* ClickSessionTest::waitForPopup(const QString& popupClass, int timeoutMs) const {
    AppPopupView* found = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            // The argument is matched against object names. A removed popup may linger as a child
            // until it is deleted, so it is skipped; null comes back when time runs out.
            for (AppPopupView* p : window->findChildren<AppPopupView*>(popupClass)) {
                if (p->isVisible() && !p->isRemoved()) {
                    found = p;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

// Returns at once when no popup is up yet, so wait for an expected popup to show before waiting
// for it to go.
bool ClickSessionTest::waitForNoPopup(int timeoutMs) const {
    return QTest::qWaitFor(
        [&] {
            for (AppPopupView* p : window->findChildren<AppPopupView*>()) {
                if (p->isVisible() && !p->isRemoved()) return false;
            }
            return true;
        },
        timeoutMs);
}

bool ClickSessionTest::registerByForm(const QString& handle, const QString& comment) {
    // The screen looks for a stored account as it opens; without one a dialog says so.
    const QString noAccount = AppConst::CONTROLLER_FAILED_CHECK_CLIENT_INFO_NO_DATA;
    QString looked;
    (void)QTest::qWaitFor(
        [&] {
            const QStringList names = log->names();
            // Searched from the end, so the latest of the two results counts: a failure followed
            // by a success reads as success.
            const auto last = std::find_if(names.rbegin(), names.rend(), [&](const QString& n) {
                return n == noAccount || n == AppConst::CONTROLLER_SUCCESS_CHECK_CLIENT_INFO;
            });
            if (last != names.rend()) looked = *last;
            return !looked.isEmpty();
        },
        10000);
    // The dialog has to be dismissed before the form can be filled in; a different title means
    // another problem and ends the registration.
    if (looked == noAccount) {
        AppPopupView* missing = waitForPopup("ConfirmDialog", 10000);
        if (!missing || missing->titleLabel()->text() != "アカウント未登録") return false;
        click("ok_btn");
    }
    typeInto("handle", handle);
    typeInto("comment", comment);
    click("sex_f");
    click("start_button");
    // The clicks above are not checked one by one; a missed field or button shows as the user list
    // never opening.
    return waitForScreen("UserListView");
}

// A list widget that is not found and a list without rows both give an empty result.
QStringList ClickSessionTest::onlineNames(int timeoutMs) const {
    QStringList names;
    if (auto* list = widgetAs<OnlineUserList>("online_user_list", timeoutMs)) {
        const QAbstractItemModel* rows = list->model();
        for (int row = 0; row < rows->rowCount(); ++row) {
            names.append(rows->index(row, 0).data(Qt::DisplayRole).toString());
        }
    }
    return names;
}

bool ClickSessionTest::tapUser(const QString& handleName) {
    auto* list = widgetAs<OnlineUserList>("online_user_list");
    if (!list) return false;
    int row = -1;
    (void)QTest::qWaitFor(
        [&] {
            // The short limit keeps each poll brief while the outer wait allows 10 seconds for the
            // user to appear. With equal names the first row is taken.
            row = int(onlineNames(100).indexOf(handleName));
            return row >= 0;
        },
        10000);
    if (row < 0) return false;
    // Scrolled into view first, because the click needs a position inside the visible part of the
    // list.
    list->scrollTo(list->model()->index(row, 0));
    const QRect shown = list->rowRect(row);
    if (shown.isEmpty()) return false;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, shown.center());
    return waitForScreen("UserInfoView");
}

void ClickSessionTest::shoot(const QString& name) const {
    // A shot taken during a cross-fade would mix two screens. EXPECT does not stop here, so the
    // picture is still taken when the fade outlasts the wait.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window->findChildren<ui::CrossFadeOverlay*>().isEmpty(); }, 10000))
        << "the screens at rest";
    PopupClicker(window.get()).shoot(name);
}
