/*
 * Sets up the one-to-one app core for a test and records the notifications it sends. A test calls
 * boot(), sets something off, and lets waitFor() run the event loop until the log holds the
 * expected name. HOME, the installed runtime and the core are shared by the whole process, so the
 * destructor has to put back all three.
 */
#include "support/AppCoreFixture.h"

#include <QTest>

#include "app/constant/AppConst.h"
#include "app/model/RtmpProxy.h"
#include "platform/rtmp/NetConnection.h"
#include "platform/runtime/RuntimeServices.h"

QStringList AppNotificationLog::listNotificationInterests() const {
    QStringList names;
    for (const auto& entry : AppConst::notificationNames()) names.append(entry.second);
    return names;
}

QStringList AppNotificationLog::names() const {
    QStringList list;
    for (const Entry& e : entries) list.append(e.name);
    return list;
}

int AppNotificationLog::count(const QString& name) const {
    return int(names().count(name));
}

QVariantMap AppNotificationLog::last(const QString& name) const {
    // Searches from the newest entry backwards, so the first match is the latest one.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->name == name) return it->body;
    }
    return {};
}

AppCoreFixture::AppCoreFixture(const media::SyntheticMediaBackend::Script& script)
    : previousHome(qgetenv("HOME")),
      media(std::make_unique<media::ScopedMediaBackend>(script)) {
    // The stores live under the home, so each test starts on an empty device.
    qputenv("HOME", home.path().toLocal8Bit());
    runtime::RuntimeServices::install(&fakeRuntime, nullptr);
    core = ApplicationFacade::getInstance();
}

AppCoreFixture::~AppCoreFixture() {
    // The core goes first, while the runtime and the media backend it was built on are still in
    // place.
    mvc::Facade::removeCore(ApplicationFacade::NAME);
    runtime::RuntimeServices::install(nullptr, nullptr);
    qputenv("HOME", previousHome);
}

void AppCoreFixture::boot() {
    core->registerMediator(log);
    core->invoke(nullptr);
}

void AppCoreFixture::connectLocally() {
    RtmpVO& call = proxy<RtmpProxy>()->vo;
    call.nc.reset(new rtmp::NetConnection);
    call.nc->connect(QString());
}

bool AppCoreFixture::waitFor(const QString& name, int count, int timeoutMs) {
    // Counts the whole log since its last clear(), so a notification sent before this call already
    // satisfies the wait.
    return QTest::qWaitFor([&] { return log->count(name) >= count; }, timeoutMs);
}
