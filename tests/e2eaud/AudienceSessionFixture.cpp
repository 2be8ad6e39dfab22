#include "AudienceSessionFixture.h"

#ifdef PELIVO_DEVSERVER

#include <QSignalSpy>
#include <QTest>

#include "aud/Aud_ApplicationFacade.h"
#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_EndView.h"
#include "component/CustomVideo.h"
#include "component/VideoSurface.h"
#include "mvc/Notification.h"
#include "platform/media/StreamPlayer.h"
#include "platform/media/SyntheticPartnerPublisher.h"
#include "platform/runtime/RuntimeServices.h"
#include "platform/ui/Scale.h"
#include "pub/Pub_ApplicationFacade.h"

namespace {

// Each entry is a pair whose second part is the notification name the journal registers for.
QStringList journalNames() {
    QStringList names;
    for (const auto& entry : Aud_AppConst::notificationNames()) names.append(entry.second);
    return names;
}

}  // namespace

void SessionJournal::handleNotification(const mvc::Notification& notification) {
    heard_.push_back({notification.getName(), notification.getBody()});
}

int SessionJournal::count(const QString& name) const {
    int n = 0;
    for (const auto& h : heard_) n += h.name == name ? 1 : 0;
    return n;
}

// Walks from the newest entry back, so the first match is the latest one.
std::optional<QVariantMap> SessionJournal::last(const QString& name) const {
    for (auto it = heard_.rbegin(); it != heard_.rend(); ++it) {
        if (it->name == name) return it->body;
    }
    return std::nullopt;
}

void AudienceSessionFixture::SetUp() {
    // A fatal failure here makes the test framework skip the test body.
    ASSERT_TRUE(dev.start(devserverArguments()));
    setEnvironment("PELIVO_SERVICE_HOSTS", "127.0.0.1");
    runtime::RuntimeServices::install(&fakeRuntime, nullptr);
    // The window of the app on a 240 dpi phone, so that the screens are laid out as shown.
    savedDpi_ = ui::Scale::runtimeDpi();
    ui::Scale::setRuntimeDpi(240);
    navigator.resize(ui::Scale::size(720, 1280));
    navigator.show();
}

void AudienceSessionFixture::TearDown() {
    // The players were built on net streams of the audience core, so they go before the core does.
    owned_.clear();
    mvc::Facade::removeCore(Aud_ApplicationFacade::NAME);
    mvc::Facade::removeCore(Pub_ApplicationFacade::NAME);
    runtime::RuntimeServices::install(nullptr, nullptr);
    ui::Scale::setRuntimeDpi(savedDpi_);
    // Undone in reverse, so a variable set twice gets back its oldest value: unset, then A, then B
    // saves "unset" and A, and the way back puts A and then unsets it.
    for (auto it = savedEnvironment_.rbegin(); it != savedEnvironment_.rend(); ++it) {
        // A saved value is put back even when it was empty; a variable that did not exist is
        // removed. The casts drop the results of both calls.
        it->second ? void(qputenv(it->first, *it->second)) : void(qunsetenv(it->first));
    }
}

QVariantMap AudienceSessionFixture::launchRecord(const QVariantMap& overrides) const {
    QVariantMap record{{"boot_mode", "2"},
                       {"url", dev.siteRoot()},
                       {"return_url", "/top"},
                       {"aud_hash", "aud-hash"},
                       {"pub_hash", "pub-hash"},
                       {"chat_mode", "6"}};
    // An override such as chat_mode "4" replaces the default "6", and a key the defaults lack is
    // added.
    for (auto it = overrides.cbegin(); it != overrides.cend(); ++it) {
        record.insert(it.key(), it.value());
    }
    return record;
}

mvc::Facade* AudienceSessionFixture::launch(const QVariantMap& overrides) {
    return launchAs(launchRecord(overrides));
}

mvc::Facade* AudienceSessionFixture::launchAs(const QVariantMap& record) {
    auto* aud = Aud_ApplicationFacade::getInstance();
    // The journal is registered before invoke, so that it also hears what the core sends while
    // starting. The harness is rebuilt afterwards because it works on the core it is given.
    journal = std::make_shared<SessionJournal>("SessionJournal", journalNames());
    aud->registerMediator(journal);
    aud->invoke(record, &navigator);
    core = aud;
    harness = SessionHarness(core);
    return core;
}

void AudienceSessionFixture::announcePerformerOnJoin() {
    // The hash values equal aud_hash and pub_hash of launchRecord, and the room users are the
    // constants the tests compare with. member_type 2 marks the viewer, 1 the performer.
    const QJsonObject own{{"hash", "aud-hash"}, {"room_user_hash", kViewerRoomUser},
                          {"member_type", 2}};
    const QJsonObject performer{{"hash", "pub-hash"}, {"room_user_hash", kPerformerRoomUser},
                                {"member_type", 1}};
    ASSERT_TRUE(dev.roomControl(
        "script", {{"call", "requestAddClient"},
                   {"pushes", QJsonArray{QJsonObject{{"name", "getAddClient"},
                                                     {"args", QJsonArray{performer}}},
                                         QJsonObject{{"name", "getAddClient"},
                                                     {"args", QJsonArray{own}}}}}}));
}

mvc::Facade* AudienceSessionFixture::join(const QVariantMap& overrides) {
    // The script must be in place before the launch, since requestAddClient is part of what the
    // launch sets off. The expectations below also do the waiting: callsOf returns once the call
    // has reached the server.
    announcePerformerOnJoin();
    launch(overrides);
    EXPECT_EQ(callsOf("requestStartChat").size(), 1);
    EXPECT_EQ(callsOf("requestPointInfo").size(), 1);
    return core;
}

QList<QJsonObject> AudienceSessionFixture::callsOf(const QString& name, qsizetype count) {
    QList<QJsonObject> found;
    (void)QTest::qWaitFor(
        [&] {
            // roomCalls is read afresh at every look, so the list is rebuilt to avoid counting a
            // call twice. When the wait runs out the shorter list is still returned, so callers
            // check its size before indexing. A count of 0 returns what is there at once.
            found.clear();
            for (const QJsonValue& call : dev.roomCalls()) {
                if (call["call"].toString() == name) found.append(call["record"].toObject());
            }
            return found.size() >= count;
        },
        kWaitMs);
    return found;
}

QStringList AudienceSessionFixture::callNames() {
    QStringList names;
    for (const QJsonValue& call : dev.roomCalls()) names.append(call["call"].toString());
    return names;
}

// Looks once and does not wait, so a test first waits for something that follows the request.
QJsonArray AudienceSessionFixture::requestsTo(const QString& path) {
    QJsonArray matching;
    for (const QJsonValue& request : dev.requests()) {
        if (request["path"].toString() == path) matching.append(request);
    }
    return matching;
}

bool AudienceSessionFixture::waitForHeard(const QString& name, int count) {
    // Counts everything since the launch, so a notification heard earlier satisfies the wait at
    // once; waiting for a second one takes a count of 2. Before a launch there is no journal and
    // the wait fails.
    return QTest::qWaitFor([&] { return journal && journal->count(name) >= count; }, kWaitMs);
}

bool AudienceSessionFixture::waitForEndScreen() {
    return QTest::qWaitFor(
        [&] { return qobject_cast<Aud_EndView*>(navigator.activeView()) != nullptr; }, kWaitMs);
}

bool AudienceSessionFixture::picturesArrive(component::CustomVideo* video, int count) {
    // Counts on from the pictures already shown: at 40 shown and a count of 3 it waits for 43.
    const qint64 start = video->vid()->framesShown();
    return QTest::qWaitFor([&] { return video->vid()->framesShown() >= start + count; }, kWaitMs);
}

void AudienceSessionFixture::publishPerformerStream(const QString& key) {
    media::SyntheticPartnerPublisher::Options options;
    options.connectRecord = {{"token", "demo-token-publisher"}, {"member_type", 1},
                             {"device_type", 3}};
    auto publisher = std::make_unique<media::SyntheticPartnerPublisher>(options);
    QSignalSpy publishing(publisher.get(), &media::SyntheticPartnerPublisher::publishing);
    publisher->start(QStringLiteral("rtmp://127.0.0.1:%1/velora_server_chat/demo-room")
                         .arg(dev.roomPort()),
                     key);
    // The spy is set up before the start, and its count is looked at first because wait notices
    // just the signals that come after it is called.
    ASSERT_TRUE(publishing.count() > 0 || publishing.wait(kWaitMs));
    // Keeps the stream publishing until TearDown.
    owned_.push_back(std::move(publisher));
}

media::StreamPlayer* AudienceSessionFixture::watch(rtmp::NetStream* stream) {
    // A missing stream gives a null player, which framesOn reports as 0 pictures. Otherwise the
    // returned pointer is valid until TearDown, which frees the player.
    if (!stream) return nullptr;
    auto player = std::make_unique<media::StreamPlayer>(*stream);
    media::StreamPlayer* watching = player.get();
    owned_.push_back(std::move(player));
    return watching;
}

qint64 AudienceSessionFixture::framesOn(media::StreamPlayer* player, qint64 count) {
    if (!player) return 0;
    (void)QTest::qWaitFor([&] { return player->videoSink().frameCount() >= count; }, kWaitMs);
    return player->videoSink().frameCount();
}

void AudienceSessionFixture::broadcast(const QString& name, const QVariantMap& record) {
    ASSERT_TRUE(dev.roomControl(
        "broadcast", {{"name", name}, {"args", QJsonArray{QJsonObject::fromVariantMap(record)}}}));
}

void AudienceSessionFixture::push(const QString& name, const QVariantMap& record) {
    ASSERT_TRUE(dev.roomControl(
        "push", {{"name", name},
                 {"args", QJsonArray{QJsonObject::fromVariantMap(record)}},
                 {"target", kViewerRoomUser}}));
}

void AudienceSessionFixture::setEnvironment(const char* name, const QByteArray& value) {
    // The old value is saved before it is overwritten. The name is kept as a bare pointer, so it
    // must live until TearDown, as a string literal does.
    savedEnvironment_.emplace_back(name, qEnvironmentVariableIsSet(name)
                                             ? std::optional<QByteArray>(qgetenv(name))
                                             : std::nullopt);
    qputenv(name, value);
}

#endif
