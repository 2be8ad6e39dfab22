#pragma once

#include <QProcessEnvironment>
#include <QStringList>

namespace bench {

// An anchor program doing paced media work: it is started, left to start up and probe its
// input for warmUpMs, and its CPU is then read from /proc over the next seconds only, so its
// start-up is not counted as media work. The program is stopped after the second reading; its
// input must last longer than the warm-up and the measured seconds together.
class PacedRun {
public:
    PacedRun(QString program, QStringList args, QProcessEnvironment env = {});

    // CPU seconds per minute over the measured span; -1 when the program did not last it.
    double cpuPerMinute(int warmUpMs, int seconds);
    // What it wrote on stderr.
    const QByteArray& errors() const { return errors_; }

private:
    QString program_;
    QStringList args_;
    QProcessEnvironment env_;
    QByteArray errors_;
};

}  // namespace bench
