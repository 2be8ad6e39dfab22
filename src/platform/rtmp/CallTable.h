/*
 * Maps names to callables, so that invoke() runs the handler stored under the given name and does
 * nothing when there is none.
 */
#pragma once

#include <QHash>
#include <functional>

#include "platform/rtmp/CallClient.h"

namespace rtmp {

// A CallClient made of named handlers.
class CallTable : public CallClient {
public:
    using Handler = std::function<void(const QVariantList& args)>;

    // Adding under a name already present replaces the earlier handler.
    void add(const QString& name, Handler handler) { m_handlers.insert(name, std::move(handler)); }
    bool hasMethod(const QString& name) const override { return m_handlers.contains(name); }
    void invoke(const QString& name, const QVariantList& args) override;

private:
    QHash<QString, Handler> m_handlers;
};

}  // namespace rtmp
