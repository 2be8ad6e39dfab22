#pragma once

#include <QString>
#include <QVariantMap>

namespace mvc {

// A notification: a name and a body record. Object references travel in the body as
// QVariant values (QObject pointers or shared pointers registered as metatypes).
class Notification {
public:
    Notification(QString name, QVariantMap body = {}, bool hasBody = false)
        : name_(std::move(name)), body_(std::move(body)), hasBody_(hasBody || !body_.isEmpty()) {}

    const QString& getName() const { return name_; }
    const QVariantMap& getBody() const { return body_; }
    // False for a notification sent without any body, which differs from an empty record.
    bool hasBody() const { return hasBody_; }
    QVariant value(const QString& key) const { return body_.value(key); }

private:
    QString name_;
    QVariantMap body_;
    bool hasBody_;
};

}  // namespace mvc
