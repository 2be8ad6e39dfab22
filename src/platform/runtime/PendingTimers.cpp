#include "platform/runtime/PendingTimers.h"

#include <QCoreApplication>
#include <QPointer>

namespace runtime {

PendingTimers::PendingTimers(QObject* application) : QObject(application) {}

// Made anew for each application object; without one it is simply kept for the process.
PendingTimers& PendingTimers::instance() {
    static QPointer<PendingTimers> current;
    if (!current) current = new PendingTimers(QCoreApplication::instance());
    return *current;
}

void PendingTimers::hold(std::shared_ptr<Timer> timer) {
    const Timer* key = timer.get();
    instance().held_.insert_or_assign(key, std::move(timer));
}

std::shared_ptr<Timer> PendingTimers::release(const Timer* timer) {
    auto& held = instance().held_;
    const auto it = held.find(timer);
    if (it == held.end()) return nullptr;
    std::shared_ptr<Timer> released = std::move(it->second);
    held.erase(it);
    return released;
}

}  // namespace runtime
