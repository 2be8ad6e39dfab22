#pragma once

#include <gtest/gtest.h>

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
#include "platform/ui/PopupLayer.h"
#include "aud/Aud_ApplicationFacade.h"
#include "aud/view/mediator/Aud_DialogNavigatorMediator.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/mediator/Pub_DialogNavigatorMediator.h"
#include "room/view/popup/RoomPopup.h"
#include "support/FakeRuntime.h"
#include "support/ScreenShot.h"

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
        const auto reply = replies_.constFind(n.getName());
        if (reply != replies_.constEnd()) sendNotification(reply->name, reply->body);
    }
    // Answers request at once, as the command that serves it would.
    void reply(const QString& request, const QString& name, const QVariantMap& body) {
        replies_.insert(request, {name, body});
    }
    int count(const QString& name) const {
        return int(std::count_if(heard_.begin(), heard_.end(),
                                 [&](const Heard& h) { return h.name == name; }));
    }
    const std::vector<Heard>& heard() const { return heard_; }

private:
    QStringList names_;
    std::vector<Heard> heard_;
    QHash<QString, Heard> replies_;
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
        pubPopups = std::make_shared<Pub_DialogNavigatorMediator>(&navigator);
        audPopups = std::make_shared<Aud_DialogNavigatorMediator>(&navigator);
        ASSERT_TRUE(Pub_ApplicationFacade::getInstance()->registerMediator(pubPopups));
        ASSERT_TRUE(Aud_ApplicationFacade::getInstance()->registerMediator(audPopups));
    }

    void TearDown() override {
        pubPopups->releaseQuietly();
        audPopups->releaseQuietly();
        Pub_ApplicationFacade::getInstance()->removeMediator(Pub_DialogNavigatorMediator::NAME);
        Aud_ApplicationFacade::getInstance()->removeMediator(Aud_DialogNavigatorMediator::NAME);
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

    // Asks the role's popup navigator for a popup as the room would and waits until its
    // creation is complete; null when none of that kind opened.
    template <class Popup>
    Popup* open(mvc::Facade* core, const QString& notification, const QVariantMap& body = {}) {
        core->sendNotification(notification, body);
        const QString kind = QString::fromLatin1(Popup::staticMetaObject.className());
        room::RoomDialogNavigatorMediator* popups =
            core == Pub_ApplicationFacade::getInstance()
                ? static_cast<room::RoomDialogNavigatorMediator*>(pubPopups.get())
                : audPopups.get();
        auto* popup = qobject_cast<Popup*>(popups->openPopup(kind));
        EXPECT_TRUE(popup) << kind.toStdString();
        if (!popup) return nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return popup->isCreated(); }, kWaitMs));
        return popup;
    }

    // Takes popup off the screen some other way than its own close (the end screen, a
    // relaunch): the navigator closes everything quietly.
    void closeAll(mvc::Facade* core) {
        core->sendNotification(QStringLiteral("view_show_end_view"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Where popup lies over the active view, in pixels.
    QPoint placeOf(QWidget* popup) const {
        return ui::PopupLayer::positionIn(popup, navigator.activeView());
    }

    // Renders widget to build/screens/<name>.png for a look.
    static void screenshot(QWidget* widget, const QString& name) {
        EXPECT_TRUE(ScreenShot::save(widget, name));
    }

    FakeRuntime fakeRuntime;
    runtime::FakeClock clock;
    CountingSounds* sounds = nullptr;
    std::unique_ptr<media::ScopedMediaBackend> media;
    ui::ViewNavigator navigator;
    std::shared_ptr<Pub_DialogNavigatorMediator> pubPopups;
    std::shared_ptr<Aud_DialogNavigatorMediator> audPopups;

private:
    std::vector<std::pair<mvc::Facade*, QString>> heard_;
};
