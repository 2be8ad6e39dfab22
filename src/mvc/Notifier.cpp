/*
 * Looks the core up by key on each call instead of holding a pointer; with no core under the key,
 * sends do nothing.
 */
#include "mvc/Notifier.h"

#include "mvc/Facade.h"

namespace mvc {

Facade* Notifier::facade() const { return Facade::existingInstance(multitonKey_); }

void Notifier::sendNotification(const QString& name) const {
    if (Facade* f = facade()) {
        f->sendNotification(name);
    }
}

void Notifier::sendNotification(const QString& name, const QVariantMap& body) const {
    if (Facade* f = facade()) {
        f->sendNotification(name, body);
    }
}

}  // namespace mvc
