#include "shell/Application.h"

#include <QLoggingCategory>

#include "platform/ui/ViewNavigator.h"
#include "room/RoomLaunchState.h"
#include "shell/FacadeCoreGateway.h"
#include "platform/text/UrlFormDecoder.h"

namespace shell {

Q_LOGGING_CATEGORY(lcLaunch, "pelivo.launch")

namespace {
const QString kBootModeKey = QStringLiteral("boot_mode");
}

using Core = CoreGateway::Core;
using LifeEvent = CoreGateway::LifeEvent;

// The room end screens end the launch state through the room layer, which knows no shell.
Application::Application() : gateway_(std::make_unique<FacadeCoreGateway>()) {
    room::RoomLaunchState::setResetter([this] { endRoomSession(); });
}

void Application::endRoomSession() {
    isChatting = false;
    invokeArgs.reset();
}

Application* Application::getInstance() {
    static Application* instance = new Application();
    return instance;
}

void Application::setCoreGateway(std::unique_ptr<CoreGateway> gateway) {
    gateway_ = std::move(gateway);
}

void Application::reset() {
    disconnect(pendingLaunch_);
    bootType = BOOT_NONE;
    bootMode = BOOT_MODE_NONE;
    invokeArgs.reset();
    isChatting = false;
    navigator_ = nullptr;
    gateway_ = std::make_unique<FacadeCoreGateway>();
}

void Application::storeNavigator(ui::ViewNavigator* navigator) {
    if (navigator) {
        navigator_ = navigator;
    }
}

void Application::invoke(const runtime::Invocation& invocation, ui::ViewNavigator* navigator) {
    storeNavigator(navigator);
    const std::optional<QString> arg = invocation.firstArgument();
    if (isChatting) {
        invokeWhileChatting(arg, invocation.reason);
    } else {
        invokeIdle(arg, invocation.reason);
    }
}

void Application::invokeIdle(const std::optional<QString>& arg, const QString& reason) {
    if (reason == runtime::Invocation::REASON_OPEN_URL) {
        bootType = BOOT_WEB;
        invokeArgs = arg;
        startLaunch();
    } else if (arg != invokeArgs) {
        bootType = BOOT_WEB;
        if (arg) {
            invokeArgs = arg;
        }
        launchAfterPop();
    } else {
        bootType = BOOT_APP;
        invokeArgs.reset();
        startLaunch();
    }
}

// A relaunch keeps the running query when the invocation brings none.
void Application::invokeWhileChatting(const std::optional<QString>& arg, const QString& reason) {
    if (reason == runtime::Invocation::REASON_STANDARD) {
        return;
    }
    bootType = BOOT_WEB;
    if (arg) {
        invokeArgs = arg;
    }
    isChatting = false;
    launchAfterPop();
}

// The launch waits for the end of the pop; popAll reports that end also with nothing to pop,
// and always after it returns, so connecting afterwards cannot miss it.
void Application::launchAfterPop() {
    disconnect(pendingLaunch_);
    if (!navigator_) {
        startLaunch();
        return;
    }
    navigator_->popAll();
    pendingLaunch_ = connect(navigator_, &ui::ViewNavigator::transitionEnd, this,
                             &Application::startLaunch, Qt::SingleShotConnection);
}

void Application::startLaunch() {
    if (isChatting) {
        return;
    }
    isChatting = true;
    qCInfo(lcLaunch) << "launch" << bootType;
    if (bootType == BOOT_APP) {
        // An app boot in a relaunch's gap comes while the room run is still live.
        gateway_->releaseRoomRuns();
        gateway_->invokeApp(navigator_);
    } else if (bootType == BOOT_WEB) {
        launchWeb();
    }
}

// A room run of either role may still be live (a relaunch, or a switch of roles): it goes
// before anything of the new launch starts.
void Application::launchWeb() {
    gateway_->releaseRoomRuns();
    gateway_->closeAppProcess();
    const QString query = invokeArgs.value_or(QString());
    if (!text::UrlFormDecoder::isWellFormed(query)) {
        qCInfo(lcLaunch) << "launch query is not a list of name=value pairs";
        return;
    }
    const QVariantMap launchRecord = text::UrlFormDecoder::decode(query);
    const int role = roleOf(launchRecord);
    if (role == BOOT_MODE_NONE) {
        return;
    }
    bootMode = role;
    qCInfo(lcLaunch) << "room core" << role;
    gateway_->invokeRoom(role == BOOT_MODE_PUB ? Core::Pub : Core::Aud, launchRecord, navigator_);
}

// boot_mode is compared as a number, so "01" is the publisher.
int Application::roleOf(const QVariantMap& launchRecord) {
    bool ok = false;
    const double mode = launchRecord.value(kBootModeKey).toString().trimmed().toDouble(&ok);
    if (ok && mode == BOOT_MODE_PUB) {
        return BOOT_MODE_PUB;
    }
    if (ok && mode == BOOT_MODE_AUD) {
        return BOOT_MODE_AUD;
    }
    return BOOT_MODE_NONE;
}

void Application::activate(ui::ViewNavigator* navigator) {
    forward(LifeEvent::Activate, navigator);
}

void Application::activateTimeOut(ui::ViewNavigator* navigator) {
    forward(LifeEvent::ActivateTimeOut, navigator);
}

void Application::deactivate(ui::ViewNavigator* navigator) {
    forward(LifeEvent::Deactivate, navigator);
}

void Application::deactivateTimeOut(ui::ViewNavigator* navigator) {
    forward(LifeEvent::DeactivateTimeOut, navigator);
}

// The navigator that comes with an event is not stored; the core gets the stored one.
void Application::forward(LifeEvent event, ui::ViewNavigator*) {
    if (!isChatting) {
        return;
    }
    if (bootType == BOOT_APP) {
        gateway_->forward(Core::App, event, navigator_);
        return;
    }
    if (bootType != BOOT_WEB) {
        return;
    }
    if (bootMode == BOOT_MODE_PUB || bootMode == BOOT_MODE_AUD) {
        gateway_->forward(bootMode == BOOT_MODE_PUB ? Core::Pub : Core::Aud, event, navigator_);
    }
    if (isTimeOut(event)) {
        invokeArgs.reset();
    }
}

bool Application::isTimeOut(LifeEvent event) {
    return event == LifeEvent::ActivateTimeOut || event == LifeEvent::DeactivateTimeOut;
}

}  // namespace shell
