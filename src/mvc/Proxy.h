#pragma once

#include <QString>
#include <QVariant>

#include "mvc/Notifier.h"

namespace mvc {

// Model actor, registered under its name; registering another under the same name replaces it.
class Proxy : public Notifier {
public:
    explicit Proxy(QString name, QVariant data = {}) : proxyName_(std::move(name)), data_(std::move(data)) {}

    const QString& getProxyName() const { return proxyName_; }
    const QVariant& getData() const { return data_; }
    void setData(const QVariant& data) { data_ = data; }

    virtual void onRegister() {}
    virtual void onRemove() {}

private:
    QString proxyName_;
    QVariant data_;
};

}  // namespace mvc
