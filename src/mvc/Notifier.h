#pragma once

#include <QString>
#include <QVariantMap>

namespace mvc {

class Facade;

// Base of every actor that lives inside a core: it knows its core by key and sends through it.
class Notifier {
public:
    virtual ~Notifier() = default;

    void initializeNotifier(const QString& key) { multitonKey_ = key; }
    const QString& multitonKey() const { return multitonKey_; }
    Facade* facade() const;

    void sendNotification(const QString& name) const;
    void sendNotification(const QString& name, const QVariantMap& body) const;

private:
    QString multitonKey_;
};

}  // namespace mvc
