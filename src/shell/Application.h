#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

#include "platform/runtime/Invocation.h"
#include "shell/CoreGateway.h"

namespace ui {
class ViewNavigator;
}

namespace shell {

// The one object the three modes share: decides on each invocation which core to launch,
// remembers that a mode runs and passes the app's life-cycle events to the running core.
class Application : public QObject {
    Q_OBJECT
public:
    static inline const QString BOOT_NONE = QStringLiteral("none");
    static inline const QString BOOT_APP = QStringLiteral("app");
    static inline const QString BOOT_WEB = QStringLiteral("web");
    static constexpr int BOOT_MODE_NONE = 0;
    static constexpr int BOOT_MODE_PUB = 1;
    static constexpr int BOOT_MODE_AUD = 2;

    // Boot type of the latest invocation that launched or is about to launch.
    static inline QString bootType = QStringLiteral("none");
    // Room role of the latest web boot that started a room core.
    static inline int bootMode = BOOT_MODE_NONE;

    // First argument of the invocation that launched or is about to launch a web boot.
    std::optional<QString> invokeArgs;
    // A mode has been launched and no room end screen has been shown since.
    bool isChatting = false;

    static Application* getInstance();

    void invoke(const runtime::Invocation& invocation, ui::ViewNavigator* navigator);
    void startLaunch();
    void activate(ui::ViewNavigator* navigator);
    void activateTimeOut(ui::ViewNavigator* navigator);
    void deactivate(ui::ViewNavigator* navigator);
    void deactivateTimeOut(ui::ViewNavigator* navigator);

    // What a room end screen does as soon as it is shown: no session runs any more.
    void endRoomSession();

    void setCoreGateway(std::unique_ptr<CoreGateway> gateway);
    // Back to the state of a fresh process, with the real cores; for tests.
    void reset();

private:
    Application();

    void storeNavigator(ui::ViewNavigator* navigator);
    void invokeIdle(const std::optional<QString>& arg, const QString& reason);
    void invokeWhileChatting(const std::optional<QString>& arg, const QString& reason);
    void launchAfterPop();
    void launchWeb();
    void forward(CoreGateway::LifeEvent event, ui::ViewNavigator* navigator);
    static bool isTimeOut(CoreGateway::LifeEvent event);
    static int roleOf(const QVariantMap& launchRecord);

    std::unique_ptr<CoreGateway> gateway_;
    QPointer<ui::ViewNavigator> navigator_;
    QMetaObject::Connection pendingLaunch_;
};

}  // namespace shell
