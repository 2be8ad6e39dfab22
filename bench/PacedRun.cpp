/*
 * Runs a child program and derives its CPU use per minute from two readings around the measured
 * span.
 */
#include "PacedRun.h"

#include <QProcess>

#include "BenchSupport.h"
#include "ProcessUsage.h"

namespace bench {

PacedRun::PacedRun(QString program, QStringList args, QProcessEnvironment env)
    : program_(std::move(program)), args_(std::move(args)), env_(std::move(env)) {}

double PacedRun::cpuPerMinute(int warmUpMs, int seconds) {
    QProcess child;
    if (!env_.isEmpty()) child.setProcessEnvironment(env_);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.start(program_, args_);
    if (!child.waitForStarted(10000)) return -1;
    spin(warmUpMs);
    const double before = ProcessUsage::cpuSeconds(child.processId());
    spin(seconds * 1000);
    const double after = ProcessUsage::cpuSeconds(child.processId());
    // A child that ended early or could not be read makes the result -1 instead of a figure that
    // is too low.
    const bool lasted = child.state() == QProcess::Running && before >= 0 && after >= before;
    child.terminate();
    if (!child.waitForFinished(5000)) child.kill();
    child.waitForFinished(2000);
    errors_ = child.readAllStandardError();
    // Scaled to a minute: 2 s of CPU over 20 s gives 6. seconds must be above zero.
    return lasted ? (after - before) * 60 / seconds : -1;
}

}  // namespace bench
