/*
 * Drives the account commands through notifications sent to a booted core and looks for the
 * outcome in three places: the log, the account in memory and the local store. The fixture boots
 * before each of its tests, so the proxies exist by the time the helpers fetch them. The two tests
 * at the end need no core: they hand XML documents and texts straight to the connection-info
 * classes and check what is taken from them.
 */
#include <gtest/gtest.h>

#include <QDomDocument>

#include "app/constant/AppConst.h"
#include "app/constant/MsgConst.h"
#include "app/model/AccountVoProxy.h"
#include "app/model/LocalSharedProxy.h"
#include "app/model/XMLDataProxy.h"
#include "support/AppCoreFixture.h"
#include "support/QtPrinters.h"

namespace {

using C = AppConst;

class AccountCommandTest : public AppCoreFixture {
protected:
    void SetUp() override { boot(); }
    AccountDataVO& account() { return proxy<AccountVoProxy>()->vo; }
    LocalSharedProxy& store() { return *proxy<LocalSharedProxy>(); }
    // The log is emptied first so that its front entry belongs to this check. A command's own
    // notifications are logged before the one it serves, so the front is the outcome and not the
    // check itself.
    QVariantMap checked() {
        log->clear();
        core->sendNotification(C::VIEW_CHECK_LOCAL_CLIENT_INFO);
        return log->entries.front().body;
    }
};

// The check by what memory and store hold: which account is offered and whether the user
// counts as registered.
TEST_F(AccountCommandTest, CheckDecidesByMemoryThenStore) {
    // The offered name prefers memory, while being registered depends on the store alone. In
    // "both", ゆい is offered from memory, yet the user counts as registered because さくら is stored;
    // in "memory only" the same name is offered unregistered.
    const struct {
        const char* what;
        QString memory;
        QVariant stored;
        bool noData;
        QString offered;
        bool registered;
    } cases[] = {
        {"neither", "", QVariant(), true, "", false},
        {"blanks only", " \t", QString("   "), true, "", false},
        {"store only", "", QString("さくら"), false, "さくら", true},
        {"memory only", "ゆい", QVariant(), false, "ゆい", false},
        {"both", "ゆい", QString("さくら"), false, "ゆい", true},
    };
    for (const auto& c : cases) {
        // A successful check leaves the offered name in memory, so both memory and store are
        // reset; otherwise one case's name would be found by the next.
        account() = AccountDataVO();
        account().handleName = c.memory;
        store().vo.so->data().clear();
        // An invalid variant means the keys are absent from the store, which is a different case
        // from the stored blanks of "blanks only", though both end as no data.
        if (c.stored.isValid()) {
            store().flush({{LocalSharedProxy::HANDLE_NAME, c.stored},
                           {LocalSharedProxy::SEX, 2},
                           {LocalSharedProxy::COMMENT, "こんにちは"},
                           {LocalSharedProxy::CLIENT_HASH, "stored-hash"},
                           {LocalSharedProxy::DEVICE_TYPE, 3}});
        }
        const QVariantMap body = checked();
        if (c.noData) {
            EXPECT_EQ(log->entries.front().name, C::CONTROLLER_FAILED_CHECK_CLIENT_INFO_NO_DATA)
                << c.what;
            EXPECT_EQ(body.value("title"), MsgConst::TITLE_FAILED_FIND_CLIENT_INFO) << c.what;
            EXPECT_EQ(body.value("message"), MsgConst::MSG_FAILED_FIND_CLIENT_INFO) << c.what;
            // A failed check leaves memory as it was: the " \t" of "blanks only" is neither
            // trimmed nor cleared.
            EXPECT_EQ(account().handleName, c.memory) << c.what;
            continue;
        }
        EXPECT_EQ(log->entries.front().name, C::CONTROLLER_SUCCESS_CHECK_CLIENT_INFO) << c.what;
        EXPECT_EQ(body.value("handle_name"), c.offered) << c.what;
        EXPECT_EQ(body.value("isRegistered").toBool(), c.registered) << c.what;
        EXPECT_EQ(account().handleName, c.offered) << c.what;
    }
}

TEST_F(AccountCommandTest, StoredAccountIsTakenWholeIntoMemory) {
    store().flush({{LocalSharedProxy::HANDLE_NAME, "さくら"},
                   {LocalSharedProxy::SEX, 2},
                   {LocalSharedProxy::COMMENT, "こんにちは"},
                   {LocalSharedProxy::CLIENT_HASH, "stored-hash"},
                   {LocalSharedProxy::DEVICE_TYPE, 3}});
    // The whole body is compared, so a key that is missing, renamed or added fails as well as a
    // wrong value.
    EXPECT_EQ(checked(), (QVariantMap{{"handle_name", "さくら"},
                                      {"sex", 2},
                                      {"comment", "こんにちは"},
                                      {"client_hash", "stored-hash"},
                                      {"device_type", 3},
                                      {"isRegistered", true}}));
    EXPECT_EQ(account().clientHash, "stored-hash");
}

// The two saves of a sign-in: the form (memory only), then the server's answer (store too).
TEST_F(AccountCommandTest, SavesWriteTheStoreOnlyForTheServersAnswer) {
    // Only the hash is stored, without a name. The form below carries no hash, so the one expected
    // in memory can come only from here.
    store().flush(LocalSharedProxy::CLIENT_HASH, "earlier-hash");
    const QVariantMap form{
        {"handle_name", "ゆい"}, {"comment", "よろしく"}, {"sex", 1}, {"isOnStorageData", false}};
    core->sendNotification(C::VIEW_SAVE_REGISTER_INFO, form);
    EXPECT_EQ(log->last(C::CONTROLLER_SUCCESS_SAVE_REGISTER_INFO), form);
    // An invalid value means the key was never written, which an empty name in the store would not
    // satisfy.
    EXPECT_FALSE(store().getValue(LocalSharedProxy::HANDLE_NAME).isValid());
    EXPECT_EQ(account().handleName, "ゆい");
    EXPECT_EQ(account().clientHash, "earlier-hash");  // a user who registered earlier keeps it
    EXPECT_EQ(account().deviceType, 3);

    core->sendNotification(C::VIEW_SAVE_REGISTER_INFO, {{"handle_name", "ゆい"},
                                                        {"comment", "よろしく"},
                                                        {"sex", 1},
                                                        {"client_hash", "new-hash"},
                                                        {"result", 1},
                                                        {"isOnStorageData", true}});
    // Comparing the whole store shows that the keys change to its own spelling, that "result" and
    // "isOnStorageData" are not kept, and that the device type is added although the notification
    // does not carry it.
    EXPECT_EQ(store().vo.so->data(), (QVariantMap{{"handleName", "ゆい"},
                                                  {"sex", 1},
                                                  {"comment", "よろしく"},
                                                  {"clientHash", "new-hash"},
                                                  {"deviceType", 3}}));
    EXPECT_EQ(account().clientHash, "new-hash");
}

// The block list does not merge duplicates: the same hash sent twice gives two records and two
// reports. Lookup is case-sensitive, so "b" is blocked and "B" is not.
TEST_F(AccountCommandTest, BlockingTwiceKeepsTwoRecordsAndReportsBoth) {
    core->sendNotification(C::VIEW_ADD_BLOCK_USER, {{"client_hash", "b"}});
    core->sendNotification(C::VIEW_ADD_BLOCK_USER, {{"client_hash", "b"}});
    EXPECT_EQ(account().blockUserArray.size(), 2);
    EXPECT_EQ(log->count(C::MODEL_SUCCESS_ADD_BLOCK_USER), 2);
    EXPECT_TRUE(proxy<AccountVoProxy>()->isBlockList("b"));
    EXPECT_FALSE(proxy<AccountVoProxy>()->isBlockList("B"));
}

QDomDocument documentOf(const char* xml) {
    QDomDocument document;
    document.setContent(QByteArray(xml));
    return document;
}

TEST(ConnectInfoTest, EntriesOfTheRootAloneAreTakenTheLastOfANameWinning) {
    XMLDataProxy proxy;
    proxy.read(documentOf(R"(<any><entry name="rtmpUrl" value="rtmp://a/call"/>
        <entry name="micGain" value="60"/><entry name="micGain" value="75"/>
        <entry name="videoFps"/><entry name="unknown" value="x"/><entry name="MicGain" value="1"/>
        <group><entry name="micRate" value="44"/></group></any>)"));
    EXPECT_EQ(proxy.vo.rtmpUrl, "rtmp://a/call");
    // The root names micGain twice, 60 and then 75, and the later one stays. "MicGain" differs in
    // case, so its 1 changes nothing.
    EXPECT_EQ(proxy.vo.micGain, "75");
    // Empty but not null means an entry came without a value; null means that no entry of the root
    // named the field. The micRate inside the group therefore leaves its field null.
    EXPECT_TRUE(proxy.vo.videoFps.isEmpty());
    EXPECT_FALSE(proxy.vo.videoFps.isNull());
    EXPECT_TRUE(proxy.vo.micRate.isNull());

    // A second fetch changes only what it names.
    proxy.read(documentOf(R"(<c><entry name="micRate" value="16"/></c>)"));
    EXPECT_EQ(proxy.vo.micGain, "75");
    EXPECT_EQ(proxy.vo.micRate, "16");
}

// Leading blanks and a sign are accepted and reading stops at the first character that is no
// digit: "1e3" gives 1 and "3.9" gives 3. Text without a leading number gives 0, and a number too
// large is held at 2147483647, the largest 32-bit int.
TEST(ConnectInfoTest, NumbersAreTheLeadingIntegerOfTheText) {
    const struct {
        QString text;
        int number;
    } cases[] = {{"320", 320}, {"  15fps", 15}, {"-90", -90}, {"abc", 0},  {"", 0},
                 {QString(), 0}, {"1e3", 1},    {"3.9", 3},   {"99999999999", 2147483647}};
    for (const auto& c : cases) EXPECT_EQ(XMLDataVO::numberOf(c.text), c.number) << c.text.toStdString();
    EXPECT_TRUE(XMLDataVO::isOn("true"));
    EXPECT_FALSE(XMLDataVO::isOn("TRUE"));
}

}  // namespace
