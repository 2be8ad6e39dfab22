#pragma once

#include <QtGlobal>

namespace bench {

// What another running process has used so far, read from /proc.
class ProcessUsage {
public:
    // User plus system CPU seconds of pid's threads; -1 when it is gone.
    static double cpuSeconds(qint64 pid);
    // Resident set in kB; -1 when it is gone.
    static long residentKb(qint64 pid);
};

}  // namespace bench
