/*
 * Keeps the process-wide table of cores and does the work of each core. The table owns the cores,
 * and a core shares ownership of its proxies and mediators but holds only factories for commands.
 * Commands and proxies live in hashes, each with a list beside it for registration order, so the
 * two must change together. Both sends end in notifyObservers(), which runs on the caller's stack,
 * so a handler that sends again nests a whole delivery inside the current one.
 */
#include "mvc/Facade.h"

#include <map>

namespace mvc {

namespace {

std::map<QString, std::unique_ptr<Facade>>& cores() {
    static std::map<QString, std::unique_ptr<Facade>> instances;
    return instances;
}

}  // namespace

Facade::Facade(QString key) : key_(std::move(key)) {}

Facade::~Facade() = default;

Facade* Facade::existingInstance(const QString& key) {
    auto it = cores().find(key);
    return it == cores().end() ? nullptr : it->second.get();
}

bool Facade::hasCore(const QString& key) { return existingInstance(key) != nullptr; }

// Hands ownership to the table. getInstance() calls this before initializeFacade(), so actors set
// up there can already find their core by key.
void Facade::adopt(Facade* facade) { cores()[facade->key_].reset(facade); }

void Facade::removeCore(const QString& key) {
    auto it = cores().find(key);
    if (it == cores().end()) {
        return;
    }
    // Move the core out first so that actors removed during teardown no longer find it.
    std::unique_ptr<Facade> core = std::move(it->second);
    cores().erase(it);
    // Releases the actors without calling their onRemove().
    core->mediators_.clear();
    core->proxies_.clear();
}

void Facade::registerCommand(const QString& name, const QString& commandName,
                             CommandFactory factory) {
    // Registering a name again swaps the command but keeps its place: A, B, then A again still
    // lists A, B.
    if (!commands_.contains(name)) {
        commandOrder_.append(name);
    }
    commands_.insert(name, CommandEntry{commandName, std::move(factory)});
}

void Facade::removeCommand(const QString& name) {
    commands_.remove(name);
    commandOrder_.removeAll(name);
}

bool Facade::hasCommand(const QString& name) const { return commands_.contains(name); }

QString Facade::commandNameFor(const QString& name) const {
    return commands_.value(name).commandName;
}

QStringList Facade::commandNotificationNames() const { return commandOrder_; }

void Facade::registerProxy(const std::shared_ptr<Proxy>& proxy) {
    proxy->initializeNotifier(key_);
    const QString& name = proxy->getProxyName();
    if (!proxies_.contains(name)) {
        proxyOrder_.append(name);
    }
    // A proxy replaced here gets no onRemove() call; only removeProxy() makes one.
    proxies_.insert(name, proxy);
    proxy->onRegister();
}

std::shared_ptr<Proxy> Facade::retrieveProxy(const QString& name) const {
    return proxies_.value(name);
}

std::shared_ptr<Proxy> Facade::removeProxy(const QString& name) {
    std::shared_ptr<Proxy> proxy = proxies_.take(name);
    proxyOrder_.removeAll(name);
    if (proxy) {
        proxy->onRemove();
    }
    return proxy;
}

bool Facade::hasProxy(const QString& name) const { return proxies_.contains(name); }

QStringList Facade::proxyNames() const { return proxyOrder_; }

bool Facade::registerMediator(const std::shared_ptr<Mediator>& mediator) {
    if (!mediator || hasMediator(mediator->getMediatorName())) {
        return false;
    }
    mediator->initializeNotifier(key_);
    mediators_.push_back(mediator);
    // Interests are read once, here, so a list that changes later has no effect. They are stored
    // before onRegister(), so a notification sent from there already reaches this mediator.
    interests_.insert(mediator->getMediatorName(), mediator->listNotificationInterests());
    mediator->onRegister();
    return true;
}

std::shared_ptr<Mediator> Facade::retrieveMediator(const QString& name) const {
    for (const auto& mediator : mediators_) {
        if (mediator->getMediatorName() == name) {
            return mediator;
        }
    }
    return nullptr;
}

std::shared_ptr<Mediator> Facade::removeMediator(const QString& name, const Mediator* caller) {
    for (auto it = mediators_.begin(); it != mediators_.end(); ++it) {
        if ((*it)->getMediatorName() != name) {
            continue;
        }
        // Names are unique among registered mediators, so a mismatch ends the search.
        if (caller && it->get() != caller) {
            return nullptr;
        }
        // This copy keeps the mediator alive past the erase. removeSelf() passes the mediator's
        // own name by reference, so name itself could dangle at the next steps without it.
        std::shared_ptr<Mediator> removed = *it;
        mediators_.erase(it);
        interests_.remove(name);
        removed->onRemove();
        return removed;
    }
    return nullptr;
}

bool Facade::hasMediator(const QString& name) const { return retrieveMediator(name) != nullptr; }

QStringList Facade::mediatorNames() const {
    QStringList names;
    for (const auto& mediator : mediators_) {
        names.append(mediator->getMediatorName());
    }
    return names;
}

void Facade::sendNotification(const QString& name) { notifyObservers(Notification(name)); }

void Facade::sendNotification(const QString& name, const QVariantMap& body) {
    // The true flag marks a body as sent even when the map is empty.
    notifyObservers(Notification(name, body, true));
}

bool Facade::isRegistered(const std::shared_ptr<Mediator>& mediator) const {
    for (const auto& registered : mediators_) {
        if (registered == mediator) {
            return true;
        }
    }
    return false;
}

void Facade::notifyObservers(const Notification& notification) {
    const QString& name = notification.getName();
    // The command runs before listeners are collected, so a mediator it registers still hears this
    // notification and one it removes does not.
    if (auto it = commands_.constFind(name); it != commands_.constEnd() && it->factory) {
        std::shared_ptr<Command> command = it->factory();
        command->initializeNotifier(key_);
        command->execute(notification);
    }
    // The snapshot keeps every listener alive until the whole delivery is over; one removed
    // meanwhile is skipped.
    std::vector<std::shared_ptr<Mediator>> listeners;
    for (const auto& mediator : mediators_) {
        // A name listed twice among the interests still gives one delivery.
        if (interests_.value(mediator->getMediatorName()).contains(name)) {
            listeners.push_back(mediator);
        }
    }
    for (const auto& mediator : listeners) {
        if (isRegistered(mediator)) {
            mediator->handleNotification(notification);
        }
    }
}

}  // namespace mvc
