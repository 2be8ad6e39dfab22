#pragma once

#include <QtGlobal>

namespace bench {

// What another running process has used so far, read from /proc.
class ProcessUsage {
public:
    // User plus system CPU seconds of pid's threads; -1 when it is gone.
    static double cpuSeconds(qint64 pid);
    // A /proc/<pid>/status field in kB (VmRSS the resident set, RssAnon its private part, which
    // the kernel cannot drop and read back from files); -1 when it is gone.
    static long statusKb(qint64 pid, const char* field);
};

}  // namespace bench
