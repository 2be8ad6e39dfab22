#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <vector>

#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "platform/runtime/FakeClock.h"
#include "platform/ui/ViewNavigator.h"
#include "support/FakeRuntime.h"

class PelivoDialogNavigatorMediator;
class ViewNavigatorMediator;
class AppPopupView;

// Hears every name of the one-to-one vocabulary and keeps each with its body.
class NotificationLog : public mvc::Mediator {
public:
    struct Entry {
        QString name;
        QVariantMap body;
        bool hasBody;
    };
    NotificationLog() : Mediator(QStringLiteral("NotificationLog")) {}
    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override {
        entries.push_back({notification.getName(), notification.getBody(), notification.hasBody()});
    }
    int count(const QString& name) const;
    QStringList names() const;
    QVariantMap last(const QString& name) const;
    std::vector<Entry> entries;
};

// A bare core (no commands) with the screen stack and the popup orchestrator over a
// navigator in a phone-sized window, so screens and popups can be driven by notifications.
// The screens' timers run on a fake clock that only the test moves.
class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void send(const QString& name) { core->sendNotification(name); }
    void send(const QString& name, const QVariantMap& body) { core->sendNotification(name, body); }
    // Runs the event loop until the screens are at rest: the queued announcements delivered
    // and every cross-fade ended.
    void settle();
    // Moves the screens' clock on by ms, then lets the screens come to rest.
    void advance(int ms);
    QWidget* top() const;
    template <class T>
    T* topAs() const {
        return qobject_cast<T*>(top());
    }
    AppPopupView* openPopup() const;
    // Renders the window to build/screens/<name>.png.
    void shoot(const QString& name);

    mvc::Facade* core = nullptr;
    FakeRuntime fakeRuntime;
    runtime::FakeClock clock;
    std::unique_ptr<QWidget> window;
    ui::ViewNavigator* navigator = nullptr;
    std::shared_ptr<NotificationLog> log = std::make_shared<NotificationLog>();
    PelivoDialogNavigatorMediator* dialogs = nullptr;
};
