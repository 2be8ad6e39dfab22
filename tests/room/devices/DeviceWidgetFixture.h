#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "aud/constant/Aud_AppConst.h"
#include "aud/view/mediator/Aud_DialogNavigatorMediator.h"
#include "platform/runtime/RuntimeServices.h"
#include "platform/ui/Scale.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"
#include "pub/view/mediator/Pub_DialogNavigatorMediator.h"
#include "room/RoomCores.h"
#include "shared/view/WidgetLife.h"
#include "room/view/popup/RoomPopup.h"
#include "support/FakeRuntime.h"

// Both room cores with their commands and a run's proxies, their popup navigators over a
// phone-sized screen at 240 dpi on a fake runtime, and a record of the names a test follows.
class DeviceWidgetFixture : public testing::Test {
protected:
    explicit DeviceWidgetFixture(const QStringList& recorded = {},
                                 const media::SyntheticMediaBackend::Script& script = {})
        : cores(script, recorded) {}

    void SetUp() override {
        ui::Scale::setRuntimeDpi(240);
        runtime::RuntimeServices::install(&fakeRuntime, nullptr);
        navigator = std::make_unique<ui::ViewNavigator>();
        navigator->resize(ui::Scale::size(720, 1280));
        fakeRuntime.setStage(navigator.get());
        navigator->pushView(new ui::View());
        navigator->show();
        settle();
        cores.pub->registerMediator(std::make_shared<Pub_DialogNavigatorMediator>(navigator.get()));
        cores.aud->registerMediator(std::make_shared<Aud_DialogNavigatorMediator>(navigator.get()));
    }
    void TearDown() override {
        cores.pub->removeMediator(Pub_DialogNavigatorMediator::NAME);
        cores.aud->removeMediator(Aud_DialogNavigatorMediator::NAME);
        settle();
        navigator.reset();
        runtime::RuntimeServices::install(nullptr, nullptr);
        ui::Scale::setRuntimeDpi(ui::Scale::APPLICATION_DPI);
    }

    static void settle() {
        for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    mvc::Facade* core(bool publisher) const {
        return publisher ? static_cast<mvc::Facade*>(cores.pub) : cores.aud;
    }
    AnswerRecorder& heard(bool publisher) const {
        return publisher ? *cores.pubAnswers : *cores.audAnswers;
    }
    room::RoomPopup* popup(const QString& kind) const {
        return navigator->window()->findChild<room::RoomPopup*>(kind);
    }
    ui::View* view() const { return navigator->activeView(); }
    // A widget put on the screen by itself, its mediator registered as its container would.
    template <class W>
    W* place(W* widget) {
        widget->setParent(view());
        widget->show();
        shared::WidgetLife::initializeTree(widget);
        settle();
        return widget;
    }
    static void tap(QWidget* widget) {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    // A two-shot viewer: the room has sent the viewer its own record (the viewer has joined),
    // and the video-setting values that come with it.
    void viewerJoins() {
        cores.aud->sendNotification(Aud_AppConst::VIEW_SET_TWO_SHOT_MODE);
        cores.audMe().roomUserHash = QStringLiteral("viewer-room");
        cores.aud->sendNotification(RoomAppConst::MODEL_GET_ADD_MY_CLIENT, {{"hash", "viewer"}});
        cores.aud->sendNotification(RoomAppConst::VIEW_GET_DIALOG_INFO);
        settle();
    }
    // The names heard since the last clear, in order.
    QStringList names(bool publisher) const { return RoomCores::names(heard(publisher)); }

    RoomCores cores;
    FakeRuntime fakeRuntime;
    std::unique_ptr<ui::ViewNavigator> navigator;
};
