#pragma once

#include <QString>
#include <QVariantList>

namespace rtmp {

// The object that receives a peer's remote calls by name.
class CallClient {
public:
    virtual ~CallClient() = default;
    virtual bool hasMethod(const QString& name) const = 0;
    virtual void invoke(const QString& name, const QVariantList& args) = 0;
};

}  // namespace rtmp
