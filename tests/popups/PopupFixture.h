#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <QTest>
#include <memory>
#include <vector>

#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "platform/media/ScopedMediaBackend.h"
#include "platform/media/SyntheticMediaBackend.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/RuntimeServices.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"
#include "room/view/PendingKit.h"
#include "support/FakeRuntime.h"

// Hears the names a test watches for, each with its body, in arrival order.
class HeardNames : public mvc::Mediator {
public:
    struct Heard {
        QString name;
        QVariantMap body;
    };
    explicit HeardNames(QStringList names)
        : Mediator(QStringLiteral("HeardNames")), names_(std::move(names)) {}
    QStringList listNotificationInterests() const override { return names_; }
    void handleNotification(const mvc::Notification& n) override {
        heard_.push_back({n.getName(), n.getBody()});
    }
    int count(const QString& name) const {
        return int(std::count_if(heard_.begin(), heard_.end(),
                                 [&](const Heard& h) { return h.name == name; }));
    }
    const std::vector<Heard>& heard() const { return heard_; }

private:
    QStringList names_;
    std::vector<Heard> heard_;
};

// A synthetic backend that counts the sounds it is asked to play.
class CountingSounds : public media::SyntheticMediaBackend {
public:
    int played = 0;

protected:
    media::SoundChannel* createChannel(const QUrl& source, double volume, int loops) override {
        ++played;
        return SyntheticMediaBackend::createChannel(source, volume, loops);
    }
};

// A room screen stand-in on a shown navigator, virtual time for the popups' timers and a
// sound counter; a test opens one popup over the screen as the popup navigator would.
class PopupFixture : public ::testing::Test {
public:
    static constexpr int kWaitMs = 5000;

    void SetUp() override {
        runtime::RuntimeServices::install(&fakeRuntime, &clock);
        auto backend = std::make_unique<CountingSounds>();
        sounds = backend.get();
        media = std::make_unique<media::ScopedMediaBackend>(std::move(backend));
        navigator.resize(540, 960);
        navigator.pushView(new ui::View);
        navigator.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&navigator));
    }

    void TearDown() override {
        for (const QPointer<room::RoomPopup>& popup : opened_) {
            if (popup) popup->leaveStage();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const auto& [core, name] : heard_) core->removeMediator(name);
        media.reset();
        runtime::RuntimeServices::install(nullptr, nullptr);
    }

    // Listens in the core for names; the recorder lives until the test ends.
    std::shared_ptr<HeardNames> listen(mvc::Facade* core, const QStringList& names) {
        auto recorder = std::make_shared<HeardNames>(names);
        core->registerMediator(recorder);
        heard_.emplace_back(core, recorder->getMediatorName());
        return recorder;
    }

    // Shows popup over the screen and waits for its creation to complete.
    template <class Popup>
    Popup* open(Popup* popup, const QPoint& at = {0, 0}) {
        popup->setNavigator(&navigator);
        popup->setParent(&navigator);
        popup->move(at);
        popup->show();
        popup->raise();
        popup->popupAdded();
        opened_.append(popup);
        EXPECT_TRUE(QTest::qWaitFor([&] { return popup->isCreated(); }, kWaitMs));
        return popup;
    }

    static void close(room::RoomPopup* popup) {
        popup->leaveStage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Renders widget to build/screens/<name>.png for a look.
    static void screenshot(QWidget* widget, const QString& name) {
        const QString dir = QStringLiteral(PELIVO_BINARY_DIR "/screens");
        QDir().mkpath(dir);
        EXPECT_TRUE(widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    FakeRuntime fakeRuntime;
    runtime::FakeClock clock;
    CountingSounds* sounds = nullptr;
    std::unique_ptr<media::ScopedMediaBackend> media;
    ui::ViewNavigator navigator;

private:
    QList<QPointer<room::RoomPopup>> opened_;
    std::vector<std::pair<mvc::Facade*, QString>> heard_;
};
