#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <memory>

#include "mvc/Facade.h"
#include "platform/ui/ModalLayer.h"
#include "platform/ui/PopupLayer.h"
#include "platform/ui/Scale.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"
#include "room/view/mediator/RoomDialogNavigatorMediator.h"
#include "room/view/popup/FramedPopup.h"
#include "room/view/popup/RoomPopup.h"

// Every notification a popup navigator sends, in order.
class SentLog : public mvc::Mediator {
public:
    explicit SentLog(QStringList names) : Mediator(QStringLiteral("SentLog")), names_(std::move(names)) {}
    QStringList listNotificationInterests() const override { return names_; }
    void handleNotification(const mvc::Notification& n) override {
        sent.append(n.getName());
        bodies.append(n.getBody());
    }
    QStringList sent;
    QList<QVariantMap> bodies;

private:
    QStringList names_;
};

class PopupTestCore : public mvc::Facade {
public:
    static inline const QString KEY = QStringLiteral("popup-test");
    PopupTestCore() : Facade(KEY) {}
};

// A role's popup navigator in a core of its own, over a navigator showing one room-sized view
// at the default 240 dpi (540 x 960 pixels), with a log of everything the navigator sends.
template <class Navigator>
class PopupFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ui::Scale::setRuntimeDpi(240);
        core = mvc::Facade::getInstance<PopupTestCore>(PopupTestCore::KEY);
        navigator = std::make_unique<ui::ViewNavigator>();
        navigator->resize(ui::Scale::size(720, 1280));
        navigator->pushView(new ui::View());
        navigator->show();
        QCoreApplication::processEvents();
        mediator = std::make_shared<Navigator>(navigator.get());
        core->registerMediator(mediator);
    }
    void TearDown() override {
        mvc::Facade::removeCore(PopupTestCore::KEY);
        navigator.reset();
        ui::Scale::setRuntimeDpi(ui::Scale::APPLICATION_DPI);
    }

    // Listens to names from now on.
    void listen(const QStringList& names) {
        log = std::make_shared<SentLog>(names);
        core->registerMediator(log);
    }
    void send(const QString& name, const QVariantMap& body = {}) {
        core->sendNotification(name, body);
        settle();
    }
    static void settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    room::RoomPopup* open(const QString& kind) const { return mediator->openPopup(kind); }
    int openCount() const { return mediator->modalDialogs().size() + mediator->normalDialogs().size(); }
    // Clicks the popup's widget of that object name.
    template <class W = QWidget>
    void click(room::RoomPopup* popup, const QString& name) {
        ASSERT_NE(popup, nullptr);
        auto* target = popup->findChild<W*>(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        settle();
    }
    // Taps the window where a finger on target's centre moved by offset lands, on whatever
    // widget lies there.
    void tapAt(QWidget* target, const QPoint& offset = {}) {
        ASSERT_NE(target, nullptr);
        const QPoint at = target->mapTo(navigator.get(), target->rect().center() + offset);
        QWidget* hit = navigator->childAt(at);
        ASSERT_NE(hit, nullptr);
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(navigator.get(), at));
        settle();
    }
    // The message lies in the frame's panel and shows whole; the button, when given, shows
    // under the panel inside the popup.
    static void expectFramedLayout(room::FramedPopup* popup, const QString& message,
                                   const QString& button = {}) {
        ASSERT_NE(popup, nullptr);
        const QRect panel = popup->base()->panelGeometry();
        auto* text = popup->findChild<QLabel*>(message);
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(panel.contains(text->geometry())) << message.toStdString();
        EXPECT_GE(text->height(), text->heightForWidth(text->width())) << message.toStdString();
        if (button.isEmpty()) return;
        auto* control = popup->findChild<QWidget*>(button);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->isVisible()) << button.toStdString();
        EXPECT_GT(control->y(), panel.bottom()) << button.toStdString();
        EXPECT_TRUE(popup->rect().contains(control->geometry())) << button.toStdString();
    }
    QRect viewRect() const { return navigator->activeView()->geometry(); }

    mvc::Facade* core = nullptr;
    std::unique_ptr<ui::ViewNavigator> navigator;
    std::shared_ptr<Navigator> mediator;
    std::shared_ptr<SentLog> log;
};
