/*
 * Sets up a whole publisher session against a local dev server and gives tests the means to
 * observe it from both sides. SetUp swaps in the fake clock, runtime and media, launch starts the
 * core with a journal attached, and prepare and startWaiting carry it on to a published wait. The
 * journal shows what the core sent, while the request and room call helpers ask the server what
 * arrived. Both records accumulate over a test, so counts after a relaunch include the earlier run
 * unless the journal is cleared.
 */
#include "PubSessionTest.h"

#include <QTest>

#include "platform/runtime/RuntimeServices.h"
#include "platform/ui/Scale.h"
#include "pub/constant/Pub_AppConst.h"

using C = Pub_AppConst;

const QString PubSessionTest::kPhp = QStringLiteral("/sp/publisher/app/chat/php/");

namespace {
// The app's default screen: 240 dpi, the 720 x 1280 stage at 540 x 960.
constexpr int kDpi = 240;
}  // namespace

// The names are collected in the constructor because the interest list has to be complete when the
// mediator is registered.
SessionJournal::SessionJournal() : Mediator(QStringLiteral("SessionJournal")) {
    for (const auto& entry : C::notificationNames()) names_.append(entry.second);
}

void SessionJournal::handleNotification(const mvc::Notification& n) {
    entries.push_back({n.getName(), n.getBody()});
}

int SessionJournal::count(const QString& name) const {
    int found = 0;
    for (const Entry& e : entries) found += e.name == name ? 1 : 0;
    return found;
}

QVariantMap SessionJournal::last(const QString& name) const {
    // Walks backwards to reach the newest entry first. A notification sent with an empty body
    // gives the same result as one that was not sent, so use contains() to tell them apart.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->name == name) return it->body;
    }
    return {};
}

QStringList SessionJournal::names() const {
    QStringList out;
    for (const Entry& e : entries) out.append(e.name);
    return out;
}

bool StreamViewer::play(quint16 roomPort, const QString& name) {
    connection_.connect(QStringLiteral("rtmp://127.0.0.1:%1/velora_server_chat/demo-room").arg(roomPort),
                        {QVariantMap{{"token", "demo-token-audience"},
                                     {"member_type", 2},
                                     {"device_type", 3},
                                     {"chat_mode", 6},
                                     {"room_hash", "demo-room"}}});
    // Playing waits for the connection to be up; without one in time the stream is left alone and
    // the caller gets false.
    if (!QTest::qWaitFor([&] { return connection_.connected(); }, kWaitMs)) return false;
    stream_.play(name);
    return true;
}

bool StreamViewer::waitForFrames(int frames, int timeoutMs, bool withSound) {
    return QTest::qWaitFor(
        [&] {
            return player_.videoSink().frameCount() >= frames && (!withSound || soundFrames() > 0);
        },
        timeoutMs);
}

void PubSessionTest::SetUp() {
    // The value is kept only if the variable was set, so TearDown can tell an empty value from an
    // absent one and restore or unset it accordingly.
    if (qEnvironmentVariableIsSet("PELIVO_SERVICE_HOSTS")) savedHosts_ = qgetenv("PELIVO_SERVICE_HOSTS");
    qputenv("PELIVO_SERVICE_HOSTS", "127.0.0.1");
    media = std::make_unique<media::ScopedMediaBackend>();
    runtime::RuntimeServices::install(&fakeRuntime, &clock);
    // A failed start leaves SetUp here, so the screen scale is not set and the navigator is not
    // shown.
    ASSERT_TRUE(dev.start());
    fakeRuntime.setDpi(kDpi);
    // The scale must be set before the size is computed on the next line, since that size depends
    // on it.
    ui::Scale::setRuntimeDpi(kDpi);
    navigator.resize(ui::Scale::size(720, 1280));
    navigator.show();
}

void PubSessionTest::TearDown() {
    // The core goes first, while the fake clock, runtime and media it ran on are still in place.
    mvc::Facade::removeCore(Pub_ApplicationFacade::NAME);
    runtime::RuntimeServices::install(nullptr, nullptr);
    ui::Scale::setRuntimeDpi(ui::Scale::APPLICATION_DPI);
    media.reset();
    if (savedHosts_) {
        qputenv("PELIVO_SERVICE_HOSTS", *savedHosts_);
    } else {
        qunsetenv("PELIVO_SERVICE_HOSTS");
    }
}

QVariantMap PubSessionTest::launchRecord(const DevserverProcess& server, const QString& hash) {
    return {{"boot_mode", "1"}, {"url", server.siteRoot()}, {"hash", hash}};
}

Pub_ApplicationFacade* PubSessionTest::launch(const QString& hash) {
    core = Pub_ApplicationFacade::getInstance();
    // The journal and harness are made once per test. A second launch goes on writing to the same
    // journal, after the old entries.
    if (!journal) {
        journal = std::make_shared<SessionJournal>();
        harness = std::make_unique<SessionHarness>(core);
    }
    // Registered before the launch so that the sequencer's first steps are written down too;
    // a relaunch keeps the core's mediators.
    if (!core->hasMediator(journal->getMediatorName())) core->registerMediator(journal);
    core->invoke(launchRecord(dev, hash), &navigator);
    // A relaunch replaces the run's mediators; the room screen starts its session only once
    // its cross-fade has ended, so nothing of the new run is missed.
    if (!core->hasMediator(journal->getMediatorName())) core->registerMediator(journal);
    return core;
}

// Counts from the start of the journal, so a notification that was already sent satisfies this at
// once. To wait for a new one, ask for a higher count or clear the entries first.
bool PubSessionTest::waitFor(const QString& name, int count) {
    return QTest::qWaitFor([&] { return journal->count(name) >= count; }, kWaitMs);
}

void PubSessionTest::prepare() {
    launch();
    ASSERT_TRUE(waitFor(C::VIEW_SHOW_EXPLANE_PREPARE_MODE)) << journal->names().join(' ').toStdString();
}

void PubSessionTest::closeExplanation() {
    ASSERT_TRUE(popups.click("Pub_ExplanePreviewModeDialog", "close_btn"));
}

void PubSessionTest::confirmStartWait() {
    ASSERT_TRUE(popups.click("Pub_ConfirmStartWaitDialog", "start_btn"));
}

// Needs the explanation to be open, since closing it is the first step. The flag is checked twice,
// when the confirmation is asked for and when it is accepted, so the chosen mode is shown to
// survive the dialog. Both checks read the journal without waiting, which relies on the clicks
// sending their notifications synchronously.
void PubSessionTest::startWaiting(int meetFlg) {
    closeExplanation();
    meetFlg == C::PUBLISHER_MEET_ON ? harness->clickStartRendezvous() : harness->clickStartWait();
    ASSERT_EQ(journal->last(C::VIEW_SHOW_CONFIRM_START_WAIT).value("meet_flg").toInt(), meetFlg);
    confirmStartWait();
    ASSERT_EQ(journal->last(C::VIEW_CONFIRMED_START_WAIT).value("meet_flg").toInt(), meetFlg);
    ASSERT_TRUE(waitFor(C::VIEW_ATTACH_MIC_TO_STREAM)) << journal->names().join(' ').toStdString();
}

QString PubSessionTest::roomUserHash() {
    // Takes the first join the server recorded, so after a second join in the same test this is
    // still the first run's hash. Before any join it is empty.
    const QJsonArray calls = roomCallsNamed("requestAddClient");
    return calls.isEmpty() ? QString() : calls.first()["room_user_hash"].toString();
}

QJsonArray PubSessionTest::requestsTo(const QString& path) {
    QJsonArray matching;
    for (const QJsonValue& request : dev.requests()) {
        if (request["path"].toString() == path) matching.append(request);
    }
    return matching;
}

QStringList PubSessionTest::roomCallNames() {
    QStringList names;
    for (const QJsonValue& call : dev.roomCalls()) names.append(call["call"].toString());
    return names;
}

QJsonArray PubSessionTest::roomCallsNamed(const QString& call) {
    QJsonArray matching;
    for (const QJsonValue& c : dev.roomCalls()) {
        if (c["call"].toString() == call) matching.append(c);
    }
    return matching;
}

bool PubSessionTest::waitForRoomCall(const QString& call, int count) {
    // Asks the server for its calls anew on each poll. The count covers the whole test, earlier
    // runs included.
    return QTest::qWaitFor([&] { return roomCallsNamed(call).size() >= count; }, kWaitMs);
}

// An empty result can also mean a call that carried an empty record, so wait for the call first
// where the difference matters.
QJsonObject PubSessionTest::firstRecord(const QString& call) {
    const QJsonArray calls = roomCallsNamed(call);
    return calls.isEmpty() ? QJsonObject() : calls.first()["record"].toObject();
}
