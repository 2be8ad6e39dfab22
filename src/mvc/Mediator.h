#pragma once

#include <QPointer>
#include <QObject>
#include <QString>
#include <QStringList>

#include "mvc/Notification.h"
#include "mvc/Notifier.h"

namespace mvc {

// View actor: lists the notification names it hears and handles them for its view component.
class Mediator : public QObject, public Notifier {
    Q_OBJECT
public:
    explicit Mediator(QString name, QObject* viewComponent = nullptr)
        : mediatorName_(std::move(name)), viewComponent_(viewComponent) {}

    const QString& getMediatorName() const { return mediatorName_; }
    QObject* getViewComponent() const { return viewComponent_; }
    void setViewComponent(QObject* view) { viewComponent_ = view; }

    virtual QStringList listNotificationInterests() const { return {}; }
    virtual void handleNotification(const Notification&) {}
    virtual void onRegister() {}
    virtual void onRemove() {}

    // Removes this mediator from its core. Only the registered instance is removed, so a
    // mediator whose registration was refused cannot remove its registered namesake.
    void removeSelf();

private:
    QString mediatorName_;
    QPointer<QObject> viewComponent_;
};

}  // namespace mvc
