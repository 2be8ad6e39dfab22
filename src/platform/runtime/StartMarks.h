#pragma once

#include <QObject>

namespace runtime {

// With PELIVO_START_MARKS set, writes "pelivo-mark <name> <ms>" on stderr the first time each
// named moment of a run happens, <ms> on the system's monotonic clock, so that a measuring
// program outside can time the start (exec to window, to requests, to the first picture).
// Without the setting it does nothing.
class StartMarks : public QObject {
    Q_OBJECT
public:
    static bool enabled();
    static void mark(const char* name);
    // Marks "window-exposed" when the first top-level window of the application is shown.
    static void watchFirstExposure(QObject* application);

    // Marks name when sender first emits signal after this call.
    template <typename Sender, typename Signal>
    static void markFirst(const Sender* sender, Signal signal, const char* name) {
        if (!enabled() || !sender) return;
        QObject::connect(sender, signal, sender, [name] { mark(name); },
                         Qt::SingleShotConnection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

}  // namespace runtime
