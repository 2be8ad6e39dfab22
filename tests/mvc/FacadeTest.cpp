/*
 * Exercises the notification core: a Facade looked up by key, with commands, mediators and proxies
 * registered on it. Mediators and commands write what reaches them into one shared journal, and
 * most tests compare that journal with the expected order of events. The fixture empties the
 * journal and fetches the core before a test, and removes the core afterwards, so registrations do
 * not carry over. Several tests remove mediators in the middle of a delivery to pin down how long
 * the core keeps them alive.
 */
#include <gtest/gtest.h>

#include "mvc/Facade.h"

using mvc::Facade;
using mvc::Mediator;
using mvc::Notification;

namespace {

// Commands are registered by type and not as objects, so a test cannot hand them a log; a
// function-local static is reachable from all of them.
QStringList& journal() {
    static QStringList entries;
    return entries;
}

class TestFacade : public Facade {
public:
    static inline const QString KEY = QStringLiteral("mvc_test_core");
    TestFacade() : Facade(KEY) {}
};

// A mediator that writes each delivery into the journal and can run a scripted reaction.
class RecordingMediator : public Mediator {
public:
    // The tag replaces the name in the journal, which tells two mediators of the same name apart.
    RecordingMediator(QString name, QStringList interests, QString tag = {})
        : Mediator(std::move(name)), interests_(std::move(interests)), tag_(std::move(tag)) {}
    QStringList listNotificationInterests() const override { return interests_; }
    // Journals before reacting, so whatever the reaction sets off is listed after the delivery
    // that caused it.
    void handleNotification(const Notification& n) override {
        journal().append(label() + ":" + n.getName());
        if (reaction) {
            reaction(n);
        }
    }
    void onRemove() override { journal().append(label() + ":removed"); }
    QString label() const { return tag_.isEmpty() ? getMediatorName() : tag_; }
    std::function<void(const Notification&)> reaction;

private:
    QStringList interests_;
    QString tag_;
};

// Sends "inner" from within "outer" to produce a nested delivery. "inner" sends nothing further,
// so the nesting ends there.
class JournalCommand : public mvc::SimpleCommand {
public:
    void execute(const Notification& n) override {
        journal().append("command:" + n.getName());
        if (n.getName() == "outer") {
            sendNotification("inner", {{"from", "command"}});
        }
    }
};

class FirstSub : public mvc::SimpleCommand {
    void execute(const Notification&) override { journal().append("sub1"); }
};
class SecondSub : public mvc::SimpleCommand {
    void execute(const Notification&) override { journal().append("sub2"); }
};
class Macro : public mvc::MacroCommand {
    void initializeMacroCommand() override {
        addSubCommand<FirstSub>();
        addSubCommand<SecondSub>();
    }
};

class FacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal().clear();
        core = Facade::getInstance<TestFacade>(TestFacade::KEY);
    }
    void TearDown() override { Facade::removeCore(TestFacade::KEY); }
    // The core keeps a reference of its own, so the result may be dropped. Tests about lifetime
    // must drop it, or their own pointer would keep the mediator alive.
    std::shared_ptr<RecordingMediator> add(const QString& name, const QStringList& interests) {
        auto m = std::make_shared<RecordingMediator>(name, interests);
        core->registerMediator(m);
        return m;
    }
    Facade* core = nullptr;
};

// The command for "outer" sends "inner" while it is still executing, so "inner" runs to its end,
// command first and then B, before any mediator hears "outer". B comes before A because it was
// registered first, not by name.
TEST_F(FacadeTest, CommandRunsFirstThenMediatorsInRegistrationOrderWithNestedDelivery) {
    core->registerCommand<JournalCommand>("outer", "JournalCommand");
    core->registerCommand<JournalCommand>("inner", "JournalCommand");
    add("B", {"outer", "inner"});
    add("A", {"outer"});
    core->sendNotification("outer");
    EXPECT_EQ(journal(), QStringList({"command:outer", "command:inner", "B:inner", "B:outer",
                                      "A:outer"}));
}

TEST_F(FacadeTest, MacroRunsSubCommandsInOrder) {
    core->registerCommand<Macro>("start", "Macro");
    core->sendNotification("start");
    EXPECT_EQ(journal(), QStringList({"sub1", "sub2"}));
    EXPECT_EQ(core->commandNameFor("start"), "Macro");
}

TEST_F(FacadeTest, BodyAndItsAbsenceAreTold) {
    QVariantMap seen;
    // Starts as true, so the first send has to turn it to false for the check to pass.
    bool hadBody = true;
    auto m = add("M", {"n"});
    m->reaction = [&](const Notification& n) {
        seen = n.getBody();
        hadBody = n.hasBody();
    };
    core->sendNotification("n");
    EXPECT_FALSE(hadBody);
    core->sendNotification("n", {{"k", 1}});
    EXPECT_TRUE(hadBody);
    EXPECT_EQ(seen.value("k").toInt(), 1);
}

// A mediator's name stays with its first holder. The refused one carries the same name, so a
// removal that went by name alone would throw out the registered one; the journal must show
// neither "Same:removed" nor a delivery to "refused".
TEST_F(FacadeTest, RefusedMediatorCannotRemoveItsRegisteredNamesake) {
    auto first = add("Same", {"n"});
    auto refused = std::make_shared<RecordingMediator>("Same", QStringList{"n"}, "refused");
    EXPECT_FALSE(core->registerMediator(refused));
    EXPECT_EQ(core->retrieveMediator("Same"), first);

    refused->removeSelf();
    EXPECT_TRUE(core->hasMediator("Same"));
    core->sendNotification("n");
    EXPECT_EQ(journal(), QStringList({"Same:n"}));

    first->removeSelf();
    EXPECT_FALSE(core->hasMediator("Same"));
}

TEST_F(FacadeTest, MediatorRemovedDuringDeliveryHearsNothingMoreAndLivesUntilItEnds) {
    auto a = add("A", {"n"});
    // Held weakly, which leaves the core as the only owner of B.
    std::weak_ptr<RecordingMediator> b = add("B", {"n"});
    a->reaction = [&](const Notification&) { core->removeMediator("B"); };
    // C is called after A has removed B, still within the same delivery. B must be skipped but not
    // yet destroyed, and is released once sendNotification has returned.
    add("C", {"n"})->reaction = [&](const Notification&) {
        EXPECT_FALSE(b.expired()) << "released inside the delivery";
    };
    core->sendNotification("n");
    EXPECT_EQ(journal(), QStringList({"A:n", "B:removed", "C:n"}));
    EXPECT_TRUE(b.expired());
}

TEST_F(FacadeTest, MediatorRemovingItselfInsideItsHandlerStaysAliveUntilTheHandlerReturns) {
    std::weak_ptr<RecordingMediator> weak;
    {
        auto self = add("Self", {"n"});
        weak = self;
        // Runs after the enclosing block has ended, so it may use weak but not self, which is gone
        // by then.
        self->reaction = [&](const Notification&) {
            // The pointer from lock() lasts only for this statement. On the next line nothing in
            // the test holds the mediator, so it is the core that keeps it, and the running
            // reaction stored in it, alive.
            weak.lock()->removeSelf();
            EXPECT_FALSE(weak.expired());
            journal().append("after");
        };
    }
    core->sendNotification("n");
    EXPECT_EQ(journal(), QStringList({"Self:n", "Self:removed", "after"}));
    EXPECT_TRUE(weak.expired());
}

// Proxies follow the opposite rule to mediators: the later one under a name wins, and the name is
// still listed once.
TEST_F(FacadeTest, ProxyUnderTakenNameReplacesAndCoresAreSeparate) {
    auto one = std::make_shared<mvc::Proxy>("P", 1);
    auto two = std::make_shared<mvc::Proxy>("P", 2);
    core->registerProxy(one);
    core->registerProxy(two);
    EXPECT_EQ(core->retrieveProxy("P")->getData().toInt(), 2);
    EXPECT_EQ(core->proxyNames(), QStringList({"P"}));

    class OtherFacade : public Facade {
    public:
        OtherFacade() : Facade("mvc_other_core") {}
    };
    Facade* other = Facade::getInstance<OtherFacade>("mvc_other_core");
    add("Listener", {"n"});
    other->sendNotification("n");
    EXPECT_TRUE(journal().isEmpty());
    EXPECT_FALSE(other->hasProxy("P"));
    // TearDown removes only the fixture's core, so this second one has to be removed here.
    Facade::removeCore("mvc_other_core");
}

}  // namespace
