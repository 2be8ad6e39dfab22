/*
 * Gives each widget test its own core for one role, with a fake runtime and clock installed before
 * that core is created. Tests build widgets with make, drive them with send and read the recorded
 * commands from the journal. Teardown deletes the widgets first, then the core, then withdraws the
 * fakes, so nothing outlives what it was built on.
 */
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "mvc/Facade.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/RuntimeServices.h"
#include "platform/ui/Scale.h"
#include "shared/view/WidgetLife.h"
#include "support/FakeRuntime.h"
#include "support/NotificationJournal.h"
#include "support/QtPrinters.h"
#include "support/ScreenShot.h"

// A role's core whose commands are all replaced by the journal, with its room widgets made
// and initialized as their screen would, on a fake clock.
template <class Core, class AppConst>
class WidgetFixture : public ::testing::Test {
public:
    void SetUp() override {
        runtime::RuntimeServices::install(&fakeRuntime, &clock);
        // The scale is global state, so TearDown has to put the application value back for later
        // tests.
        ui::Scale::setRuntimeDpi(240);
        core = Core::getInstance();
        QStringList names;
        for (const auto& entry : AppConst::notificationNames()) {
            names.append(entry.second);
        }
        journal.install(*core, names);
    }

    void TearDown() override {
        // A widget that a test has already deleted reads as null here, and deleting null does
        // nothing.
        for (const QPointer<QWidget>& widget : made) {
            delete widget.data();
        }
        mvc::Facade::removeCore(Core::NAME);
        runtime::RuntimeServices::install(nullptr, nullptr);
        ui::Scale::setRuntimeDpi(ui::Scale::APPLICATION_DPI);
    }

    // A widget as its screen makes it: initialized, its creation announced.
    template <class W>
    W* make(QSize size = {480, 300}) {
        auto* widget = new W();
        widget->resize(size);
        shared::WidgetLife::initializeTree(widget);
        // Runs what initialization posted to the event loop, so the test starts from a settled
        // widget.
        QCoreApplication::processEvents();
        made.push_back(widget);
        return widget;
    }

    void send(const QString& name) { core->sendNotification(name); }
    void send(const QString& name, const QVariantMap& body) { core->sendNotification(name, body); }

    static void saveScreen(QWidget* widget, const QString& name) {
        // Lets pending layout and paint events run before the picture is taken.
        QCoreApplication::processEvents();
        EXPECT_TRUE(ScreenShot::save(widget, name));
    }

    FakeRuntime fakeRuntime;
    runtime::FakeClock clock;
    Core* core = nullptr;
    NotificationJournal journal;
    std::vector<QPointer<QWidget>> made;
};
