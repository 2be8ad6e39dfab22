/*
 * Gives each screen test a fresh core, window and navigator on a fake runtime and clock, plus a
 * log of the notifications sent. Tests act through the core, call settle() to let transitions and
 * deferred deletions finish, and then inspect the top screen, the open popup or the log.
 */
#include "ScreenFixture.h"

#include <QTest>

#include "app/constant/AppConst.h"
#include "app/view/AppViewMediators.h"
#include "app/view/component/AppPopupView.h"
#include "app/view/mediator/PelivoDialogNavigatorMediator.h"
#include "platform/runtime/RuntimeServices.h"
#include "platform/ui/CrossFadeOverlay.h"
#include "platform/ui/Scale.h"
#include "platform/ui/View.h"
#include "support/ScreenShot.h"

namespace {

struct BareCore : mvc::Facade {
    BareCore() : Facade(QStringLiteral("o2oui_screens")) {}
};

}  // namespace

// Subscribes to every name AppConst lists; a name missing there would never reach the log.
QStringList NotificationLog::listNotificationInterests() const {
    QStringList names;
    for (const auto& entry : AppConst::notificationNames()) names.append(entry.second);
    return names;
}

int NotificationLog::count(const QString& name) const { return int(names().count(name)); }

QStringList NotificationLog::names() const {
    QStringList list;
    for (const Entry& e : entries) list.append(e.name);
    return list;
}

// Searches from the end, so the latest match wins. An empty map means either no match or an empty
// body.
QVariantMap NotificationLog::last(const QString& name) const {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->name == name) return it->body;
    }
    return {};
}

void ScreenFixture::SetUp() {
    ui::Scale::setRuntimeDpi(240);
    runtime::RuntimeServices::install(&fakeRuntime, &clock);
    core = mvc::Facade::getInstance<BareCore>(QStringLiteral("o2oui_screens"));
    window = std::make_unique<QWidget>();
    window->resize(ui::Scale::size(720, 1280));
    navigator = new ui::ViewNavigator(window.get());
    navigator->setGeometry(window->rect());
    window->show();
    AppViewMediators::registerWith(*core, navigator);
    // A borrowed pointer: the core owns the mediator, so it is valid only until removeCore in
    // TearDown.
    dialogs = core->retrieveMediator<PelivoDialogNavigatorMediator>(
                      PelivoDialogNavigatorMediator::NAME)
                  .get();
    core->registerMediator(log);
}

void ScreenFixture::TearDown() {
    send(AppConst::CLOSE_PROCESS);
    navigator->popAll();
    settle();
    // The core goes before the window, and the runtime is uninstalled last, since the final
    // settle() may still run queued work that needs it.
    mvc::Facade::removeCore(QStringLiteral("o2oui_screens"));
    window.reset();
    settle();
    runtime::RuntimeServices::install(nullptr, nullptr);
}

void ScreenFixture::settle() {
    const auto atRest = [this] {
        QCoreApplication::processEvents();
        // processEvents() alone does not carry out deleteLater() requests, so they are flushed
        // explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !window || window->findChildren<ui::CrossFadeOverlay*>().isEmpty();
    };
    EXPECT_TRUE(QTest::qWaitFor(atRest, 10000)) << "a cross-fade that never ends";
    // What the end of a change queued: the new top screen's announcement and its replies.
    for (int turn = 0; turn < 3; ++turn) atRest();
}

void ScreenFixture::advance(int ms) {
    clock.advance(ms);
    settle();
}

QWidget* ScreenFixture::top() const { return navigator->activeView(); }

AppPopupView* ScreenFixture::openPopup() const {
    AppPopupView* found = nullptr;
    for (AppPopupView* popup : window->findChildren<AppPopupView*>()) {
        // Skips popups that are closed but not yet deleted.
        if (!popup->isRemoved() && popup->isVisible()) {
            EXPECT_EQ(found, nullptr) << "more than one popup is open";
            found = popup;
        }
    }
    return found;
}

void ScreenFixture::shoot(const QString& name) {
    settle();
    EXPECT_TRUE(ScreenShot::save(window.get(), name));
}
