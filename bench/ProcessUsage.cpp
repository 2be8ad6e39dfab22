/*
 * Parses the text files the Linux kernel keeps under /proc for each process.
 */
#include "ProcessUsage.h"

#include <unistd.h>

#include <QFile>
#include <QList>

namespace bench {

double ProcessUsage::cpuSeconds(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    // The command name may hold spaces: the fields are counted after its closing parenthesis.
    const QByteArray line = stat.readAll();
    // The list starts at the state, field 3 of the line, so user time (field 14) is at index 11
    // and system time (field 15) at 12.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return -1;
    const double ticks = double(fields[11].toLongLong() + fields[12].toLongLong());
    return ticks / double(sysconf(_SC_CLK_TCK));
}

long ProcessUsage::statusKb(qint64 pid, const char* field) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // field is matched as a prefix and must include the colon: "VmRSS:" turns "VmRSS:  1234
        // kB" into 1234.
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ')[0].toLong();
    }
    return -1;
}

}  // namespace bench
