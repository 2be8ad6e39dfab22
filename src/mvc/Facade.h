#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>
#include <vector>

#include "mvc/Command.h"
#include "mvc/Mediator.h"
#include "mvc/Proxy.h"

namespace mvc {

// A named core: one command per notification name, proxies and mediators by name. Sending a
// notification runs the command registered for it and then every interested mediator in the
// order of registration, before the send returns.
class Facade {
public:
    explicit Facade(QString key);
    virtual ~Facade();
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;

    // The core under key, created by T's constructor (and its initializeFacade) at first use.
    template <class T>
    static T* getInstance(const QString& key) {
        if (Facade* existing = existingInstance(key)) {
            return static_cast<T*>(existing);
        }
        auto* created = new T();
        adopt(created);
        static_cast<Facade*>(created)->initializeFacade();
        return created;
    }
    static Facade* existingInstance(const QString& key);
    static bool hasCore(const QString& key);
    // Drops a core and everything registered in it; cores normally live as long as the process.
    static void removeCore(const QString& key);

    const QString& multitonKey() const { return key_; }

    void registerCommand(const QString& name, const QString& commandName, CommandFactory factory);
    template <class T>
    void registerCommand(const QString& name, const QString& commandName) {
        registerCommand(name, commandName, commandFactory<T>());
    }
    void removeCommand(const QString& name);
    bool hasCommand(const QString& name) const;
    // The class name the command for this notification was registered with, empty when none.
    QString commandNameFor(const QString& name) const;
    QStringList commandNotificationNames() const;

    void registerProxy(const std::shared_ptr<Proxy>& proxy);
    std::shared_ptr<Proxy> retrieveProxy(const QString& name) const;
    template <class T>
    std::shared_ptr<T> retrieveProxy(const QString& name) const {
        return std::dynamic_pointer_cast<T>(retrieveProxy(name));
    }
    std::shared_ptr<Proxy> removeProxy(const QString& name);
    bool hasProxy(const QString& name) const;
    QStringList proxyNames() const;

    // False, leaving the registered one in place, when the name is taken.
    bool registerMediator(const std::shared_ptr<Mediator>& mediator);
    std::shared_ptr<Mediator> retrieveMediator(const QString& name) const;
    template <class T>
    std::shared_ptr<T> retrieveMediator(const QString& name) const {
        return std::dynamic_pointer_cast<T>(retrieveMediator(name));
    }
    // With a caller, removes only when the caller is the registered instance.
    std::shared_ptr<Mediator> removeMediator(const QString& name, const Mediator* caller = nullptr);
    bool hasMediator(const QString& name) const;
    QStringList mediatorNames() const;

    void sendNotification(const QString& name);
    void sendNotification(const QString& name, const QVariantMap& body);

protected:
    virtual void initializeFacade() {}

private:
    static void adopt(Facade* facade);
    void notifyObservers(const Notification& notification);
    bool isRegistered(const std::shared_ptr<Mediator>& mediator) const;

    struct CommandEntry {
        QString commandName;
        CommandFactory factory;
    };

    QString key_;
    QHash<QString, CommandEntry> commands_;
    QStringList commandOrder_;
    QHash<QString, std::shared_ptr<Proxy>> proxies_;
    QStringList proxyOrder_;
    std::vector<std::shared_ptr<Mediator>> mediators_;
    QHash<QString, QStringList> interests_;
};

}  // namespace mvc

// Registers Command for a notification under the command's own class name.
#define MVC_REGISTER_COMMAND(notification, Command) \
    registerCommand<Command>(notification, QStringLiteral(#Command))
