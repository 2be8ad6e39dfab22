#pragma once

#include <QByteArray>
#include <QtGlobal>

// Cuts the one-to-one mode's waits short while it lives. The setting is read as each wait
// starts, so only the waits started meanwhile are short; the rest of a session keeps the
// full bound, however slow the machine.
class ShortWait {
public:
    static constexpr int kMs = 400;

    ShortWait() { qputenv(kSetting, QByteArray::number(kMs)); }
    ~ShortWait() { qunsetenv(kSetting); }
    ShortWait(const ShortWait&) = delete;
    ShortWait& operator=(const ShortWait&) = delete;

private:
    static constexpr const char* kSetting = "PELIVO_WAIT_TIMEOUT_MS";
};
