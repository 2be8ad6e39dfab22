/*
 * Sets up and takes down what the tests on web requests share. One devserver process serves a
 * whole suite and is reset before each test; the core, the recorder and the environment changes
 * belong to a single test. launch() builds the role's record, starts the core and then attaches
 * the recorder, and waitForHeard() runs the event loop until enough has been recorded.
 */
#include "WebInfoTest.h"

#include <QJsonObject>
#include <QTest>

#include "aud/Aud_ApplicationFacade.h"
#include "aud/constant/Aud_AppConst.h"
#include "platform/runtime/RuntimeServices.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/constant/Pub_AppConst.h"

namespace {

// The filter looks at the notification strings, not at the constants' names, and keeps the
// triggers the tests send out of the record.
QStringList recordedNames(const RoomAppConst::NameTable& table) {
    QStringList names;
    for (const auto& entry : table) {
        if (entry.second.startsWith("model_") || entry.second.startsWith("controller_")) {
            names.append(entry.second);
        }
    }
    return names;
}

}  // namespace

void WebInfoTest::SetUpTestSuite() {
    server_ = new DevserverProcess;
    ASSERT_TRUE(server_->start());
}

void WebInfoTest::TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
}

void WebInfoTest::SetUp() {
    ASSERT_TRUE(server_->reset());
    setEnvironment("PELIVO_SERVICE_HOSTS", "127.0.0.1");
    runtime::RuntimeServices::install(&runtime_, nullptr);
}

void WebInfoTest::TearDown() {
    runtime::RuntimeServices::install(nullptr, nullptr);
    mvc::Facade::removeCore(Pub_ApplicationFacade::NAME);
    mvc::Facade::removeCore(Aud_ApplicationFacade::NAME);
    for (auto it = savedEnvironment_.rbegin(); it != savedEnvironment_.rend(); ++it) {
        if (it->second) {
            qputenv(it->first, *it->second);
        } else {
            qunsetenv(it->first);
        }
    }
}

QVariantMap WebInfoTest::launchRecord(RoomRole role) {
    if (role == RoomRole::Publisher) {
        return {{"boot_mode", "1"},
                {"url", server_->siteRoot()},
                {"return_url", "/top"},
                {"hash", "pub-hash"}};
    }
    return {{"boot_mode", "2"},
            {"url", server_->siteRoot()},
            {"return_url", "/top"},
            {"aud_hash", "aud-hash"},
            {"pub_hash", "pub-hash"},
            {"chat_mode", "6"},
            {"lang", "0"}};
}

room::RoomApplicationFacade* WebInfoTest::launch(RoomRole role, const QVariantMap& overrides) {
    QVariantMap record = launchRecord(role);
    for (auto it = overrides.cbegin(); it != overrides.cend(); ++it) {
        // The casts give both branches the same type, as insert and remove return different ones.
        it.value().isValid() ? void(record.insert(it.key(), it.value()))
                             : void(record.remove(it.key()));
    }
    if (role == RoomRole::Publisher) {
        core_ = Pub_ApplicationFacade::getInstance();
        recorder_ = std::make_shared<NotificationRecorder>(
            recordedNames(Pub_AppConst::notificationNames()));
    } else {
        core_ = Aud_ApplicationFacade::getInstance();
        recorder_ = std::make_shared<NotificationRecorder>(
            recordedNames(Aud_AppConst::notificationNames()));
    }
    // No navigator: the room screen, whose sequencer would start a session of its own, stays
    // out of these tests, which drive the web requests themselves.
    core_->sendNotification(RoomAppConst::START_UP,
                            {{"params", record},
                             {"navigator", QVariant::fromValue<ui::ViewNavigator*>(nullptr)}});
    // Attached only after START_UP, so that what the start itself sends is not counted by
    // waitForHeard().
    core_->registerMediator(recorder_);
    return core_;
}

void WebInfoTest::setEnvironment(const char* name, const QByteArray& value) {
    // An unset variable is saved as nullopt, which TearDown tells apart from one set to an empty
    // value.
    savedEnvironment_.emplace_back(name, qEnvironmentVariableIsSet(name)
                                             ? std::optional<QByteArray>(qgetenv(name))
                                             : std::nullopt);
    qputenv(name, value);
}

bool WebInfoTest::waitForHeard(size_t count, int timeoutMs) const {
    return QTest::qWaitFor([&] { return recorder_->heard().size() >= count; }, timeoutMs);
}

QJsonArray WebInfoTest::requestsTo(const QString& path) {
    QJsonArray matching;
    for (const QJsonValue& request : server_->requests()) {
        if (request["path"].toString() == path) matching.append(request);
    }
    return matching;
}
