/*
 * Starts one test server process per suite and, before each test, resets it and builds a publisher
 * and an audience core, each with a recorder of the answers it sends out. A test usually calls
 * join first, which drives a core through connecting and being added to the room, and then sends
 * notifications. Results are read from two places: the recorders hold what a core announced, and
 * the server holds the calls that reached it. The waiting helpers poll these while the Qt event
 * loop runs. TearDown removes both cores by name, so the facade pointers belong to one test.
 */
#include "RoomCommandFixture.h"

#include <QCoreApplication>
#include <QTest>

#include "aud/AudRole.h"
#include "pub/PubRole.h"

namespace {

// Filters on the values of the table, not its keys. A name with neither prefix is left out, so the
// recorders don't hear it.
QStringList answerNames(const RoomAppConst::NameTable& vocabulary) {
    QStringList names;
    for (const auto& entry : vocabulary) {
        if (entry.second.startsWith("model_") || entry.second.startsWith("controller_")) {
            names << entry.second;
        }
    }
    return names;
}

}  // namespace

void RoomCommandFixture::SetUpTestSuite() {
    server_ = new DevserverProcess;
    // The pointer is stored before the start is asserted, so TearDownTestSuite still deletes the
    // process object when the start fails.
    ASSERT_TRUE(server_->start());
}

void RoomCommandFixture::TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
}

void RoomCommandFixture::SetUp() {
    // A failed reset leaves SetUp with pub and aud still null. GoogleTest then skips the test body
    // but still runs TearDown, which works by core name and doesn't touch these pointers.
    ASSERT_TRUE(server_->reset());
    pub = Pub_ApplicationFacade::getInstance();
    PubRole::registerRunProxies(*pub, {{"hash", "me"}});
    pubHeard = std::make_shared<AnswerRecorder>(answerNames(Pub_AppConst::notificationNames()));
    pub->registerMediator(pubHeard);
    aud = Aud_ApplicationFacade::getInstance();
    AudRole::registerRunProxies(*aud,
                                {{"aud_hash", "viewer"}, {"pub_hash", "perf"}, {"chat_mode", "4"}});
    audHeard = std::make_shared<AnswerRecorder>(answerNames(Aud_AppConst::notificationNames()));
    aud->registerMediator(audHeard);
}

void RoomCommandFixture::TearDown() {
    // The cores go before the deferred deletes are flushed, so objects their removal hands to
    // deleteLater die inside this test and not during the next one.
    mvc::Facade::removeCore(Pub_ApplicationFacade::NAME);
    mvc::Facade::removeCore(Aud_ApplicationFacade::NAME);
    // Released connections and streams go on the next turn of the loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Pub_ClientVO& RoomCommandFixture::pubMe() {
    return *pub->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME)->getMyClient();
}

Aud_ClientVO& RoomCommandFixture::audMe() {
    return *aud->retrieveProxy<Aud_ClientsProxy>(Aud_ClientsProxy::NAME)->getMyClient();
}

std::shared_ptr<Pub_ClientVO> RoomCommandFixture::addAudienceMember(const QString& roomUserHash) {
    auto member = std::make_shared<Pub_ClientVO>();
    member->roomUserHash = roomUserHash;
    member->memberType = Pub_AppConst::MEMBER_TYPE_AUDIENCE;
    // Goes straight into the list with no notification. The caller and the list share one object,
    // so later edits to the returned member are seen by the core.
    pub->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME)->vo.list.push_back(member);
    return member;
}

QVariantMap RoomCommandFixture::connectInfo(mvc::Facade& core) const {
    // Roles are told apart by address: a core other than pub is treated as the audience.
    const bool publisher = &core == pub;
    return {{"token", publisher ? "demo-token-publisher" : "demo-token-audience"},
            {"url", QStringLiteral("127.0.0.1:%1").arg(server_->roomPort())},
            {"room_hash", "demo-room"},
            {"room_user_hash", publisher ? "demo-room-user-publisher" : "demo-room-user-audience"}};
}

bool RoomCommandFixture::join(mvc::Facade& core) {
    const bool publisher = &core == pub;
    const QVariantMap info = connectInfo(core);
    core.sendNotification(RoomAppConst::VIEW_CONNECT_SERVER, info);
    // An answer already recorded satisfies this wait, so a second join of the same core needs
    // clearHeard first.
    if (!waitForHeard(core, RoomAppConst::MODEL_SUCCESS_CONNECT_SERVER)) return false;
    core.sendNotification(RoomAppConst::VIEW_CONNECT_SO);
    if (!waitForHeard(core, RoomAppConst::MODEL_SUCCESS_CONNECT_SO)) return false;
    // The room's add-client record of the own member: the member calls may go out from now on.
    const QString ownHash = publisher ? pubMe().hash : audMe().hash;
    // The hash has to be the core's own for the record to count as its own. For the publisher this
    // gives hash "me" with member type 1, for the viewer type 2.
    const QJsonObject own{{"hash", ownHash}, {"member_type", publisher ? 1 : 2}};
    if (!server_->roomControl("push", {{"name", "getAddClient"},
                                       {"args", QJsonArray{own}},
                                       {"target", info.value("room_user_hash").toString()}})) {
        return false;
    }
    return waitForHeard(core, RoomAppConst::MODEL_GET_ADD_MY_CLIENT);
}

std::vector<AnswerRecorder::Answer> RoomCommandFixture::heard(mvc::Facade& core,
                                                              const QString& name) const {
    // Copies are returned, so the result outlives a clearHeard that replaces the recorder.
    std::vector<AnswerRecorder::Answer> out;
    for (const auto& answer : (&core == pub ? pubHeard : audHeard)->answers()) {
        if (answer.name == name) out.push_back(answer);
    }
    return out;
}

bool RoomCommandFixture::waitForHeard(mvc::Facade& core, const QString& name, int timeoutMs) const {
    return QTest::qWaitFor([&] { return !heard(core, name).empty(); }, timeoutMs);
}

void RoomCommandFixture::clearHeard() {
    for (auto* core : {static_cast<mvc::Facade*>(pub), static_cast<mvc::Facade*>(aud)}) {
        // A reference to the fixture's member, so the assignment below replaces pubHeard or
        // audHeard itself.
        auto& recorder = core == pub ? pubHeard : audHeard;
        core->removeMediator(recorder->getMediatorName());
        // The new recorder is built from the old one's interests before the assignment releases
        // the old one, so it hears the same names with an empty history.
        recorder = std::make_shared<AnswerRecorder>(recorder->listNotificationInterests());
        core->registerMediator(recorder);
    }
}

QJsonArray RoomCommandFixture::callsNamed(const QString& name) {
    QJsonArray out;
    for (const QJsonValue& call : server_->roomCalls()) {
        if (call.toObject().value("call").toString() == name) out.append(call);
    }
    return out;
}

bool RoomCommandFixture::waitForCall(const QString& name, int count, int timeoutMs) {
    // Counts the calls the server holds in total, not new ones, and accepts more than count. A
    // test that needs an exact number has to check the size of callsNamed as well.
    return QTest::qWaitFor([&] { return callsNamed(name).size() >= count; }, timeoutMs);
}
