#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "support/NotificationJournal.h"
#include "mvc/Facade.h"
#include "platform/runtime/RuntimeServices.h"
#include "support/FakeRuntime.h"
#include "support/SessionHarness.h"

using Entry = NotificationJournal::Entry;

inline Entry bare(const QString& name) {
    return {name, {}, false};
}
inline Entry with(const QString& name, const QVariantMap& body) {
    return {name, body, true};
}

// One transition: the trigger and its body, and what the sequencer sends in answer, in order.
struct Transition {
    const char* label;
    QString trigger;
    QVariantMap body;
    std::vector<Entry> sends;
};

inline void PrintTo(const Transition& t, std::ostream* os) {
    *os << t.label;
}

// A role's core whose commands are all replaced by the journal, and its room screen, created
// and announced as the navigator would, so its sequencer is registered and has started.
template <class Core, class ChatView, class AppConst>
class SequencerFixture : public ::testing::Test {
public:
    void SetUp() override {
        runtime::RuntimeServices::install(&fakeRuntime, nullptr);
        core = Core::getInstance();
        QStringList names;
        for (const auto& entry : AppConst::notificationNames()) {
            names.append(entry.second);
        }
        journal.install(*core, names);
        harness = SessionHarness(core);
        view = new ChatView();
        view->resize(480, 800);
        view->initialize();
        emit view->createComplete();
    }

    void TearDown() override {
        emit view->removeFromNavigator();
        delete view;
        mvc::Facade::removeCore(Core::NAME);
        runtime::RuntimeServices::install(nullptr, nullptr);
    }

    // Sends trigger and gives back what followed it, in send order.
    std::vector<Entry> answerTo(const QString& trigger, const QVariantMap& body = {}) {
        journal.clear();
        if (body.isEmpty()) {
            core->sendNotification(trigger);
        } else {
            core->sendNotification(trigger, body);
        }
        return following(trigger);
    }

    // Runs act, which must send trigger first, and gives back what followed it.
    template <class Act>
    std::vector<Entry> answerTo(const QString& trigger, Act&& act) {
        journal.clear();
        act();
        return following(trigger);
    }

    // What the journal holds after the first entry, which must be trigger.
    std::vector<Entry> following(const QString& trigger) const {
        const auto& entries = journal.entries();
        EXPECT_FALSE(entries.empty());
        if (entries.empty()) return {};
        EXPECT_EQ(entries.front().name, trigger);
        return {entries.begin() + 1, entries.end()};
    }

    FakeRuntime fakeRuntime;
    Core* core = nullptr;
    ChatView* view = nullptr;
    NotificationJournal journal;
    SessionHarness harness{nullptr};
};
