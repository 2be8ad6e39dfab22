/*
 * Settles which instance serves the launch before it builds the runtime, the timers and the shell.
 * The shell is declared last because it takes references to the other two, and so it is destroyed
 * first.
 */
#include <QApplication>

#include "platform/runtime/CommandLine.h"
#include "platform/runtime/DesktopRuntime.h"
#include "platform/runtime/InstanceChannel.h"
#include "platform/runtime/QtTimerFactory.h"
#include "platform/runtime/RuntimeServices.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/StartMarks.h"
#include "shell/Pelivo.h"

// One instance per user: a later start hands its invocation to the running one and exits.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    runtime::StartMarks::watchFirstExposure(&app);
    const runtime::Invocation invocation = runtime::CommandLine::parse(app.arguments().mid(1));
    runtime::InstanceChannel channel(runtime::Settings::instanceName());
    if (channel.handOver(invocation)) {
        return 0;
    }
    // Failing to listen is not fatal: this instance still runs, only unreachable for later
    // launches.
    if (!channel.listen()) {
        qWarning("pelivo: later launches cannot reach this instance");
    }
    runtime::DesktopRuntime desktop;
    QObject::connect(&channel, &runtime::InstanceChannel::received, &desktop,
                     &runtime::DesktopRuntime::deliver);
    // This launch's own invocation takes the same path as those received from later ones.
    desktop.deliver(invocation);
    runtime::QtTimerFactory timers;
    runtime::RuntimeServices::install(&desktop, &timers);
    shell::Pelivo pelivo(desktop, timers);
    pelivo.show();
    return app.exec();
}
