#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>
#include <vector>

#include "app/ApplicationFacade.h"
#include "mvc/Mediator.h"
#include "platform/media/ScopedMediaBackend.h"
#include "support/FakeRuntime.h"

// Hears every notification of the one-to-one vocabulary and keeps each with its body, in the
// order they were sent.
class AppNotificationLog : public mvc::Mediator {
public:
    struct Entry {
        QString name;
        QVariantMap body;
    };

    AppNotificationLog() : Mediator(QStringLiteral("AppNotificationLog")) {}

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override {
        entries.push_back({notification.getName(), notification.getBody()});
    }

    QStringList names() const;
    int count(const QString& name) const;
    // The body of the last notification of that name; empty when none came.
    QVariantMap last(const QString& name) const;
    void clear() { entries.clear(); }

    std::vector<Entry> entries;
};

// A fresh one-to-one core for each test, with its stores in a home of its own, the fake
// runtime and a synthetic media backend; the core is dropped afterwards.
class AppCoreFixture : public ::testing::Test {
protected:
    explicit AppCoreFixture(const media::SyntheticMediaBackend::Script& script = {});
    ~AppCoreFixture() override;

    // The app boot, with the log registered before it.
    void boot();
    // The call client on a connection that is connected and sends nothing: calls go out and
    // the waits for their answers run, with no server.
    void connectLocally();
    // Spins the event loop until name has been sent count times in all; false on time-out.
    bool waitFor(const QString& name, int count = 1, int timeoutMs = 10000);
    // The proxies of the running core.
    template <class P>
    std::shared_ptr<P> proxy() const {
        return core->retrieveProxy<P>(P::NAME);
    }

    QTemporaryDir home;
    QByteArray previousHome;
    FakeRuntime fakeRuntime;
    std::unique_ptr<media::ScopedMediaBackend> media;
    ApplicationFacade* core = nullptr;
    std::shared_ptr<AppNotificationLog> log = std::make_shared<AppNotificationLog>();
};
