#include "platform/rtmp/CallTable.h"

namespace rtmp {

void CallTable::invoke(const QString& name, const QVariantList& args) {
    // A copy, so that a handler may replace itself.
    const Handler handler = m_handlers.value(name);
    if (handler) handler(args);
}

}  // namespace rtmp
