#pragma once

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

#include "HttpRequest.h"

class HttpConnection;

// The routes of one control endpoint under its path prefix: lists, answered with their JSON,
// and commands, handed the request body's JSON object. An unknown name under the prefix
// answers 404.
class ControlRoutes {
public:
    using List = std::function<QJsonValue()>;
    using Command = std::function<void(HttpConnection*, const QJsonObject&)>;

    explicit ControlRoutes(QString prefix) : prefix_(std::move(prefix)) {}

    void list(const QString& name, List answer) { lists_.insert(name, std::move(answer)); }
    void command(const QString& name, Command run) { commands_.insert(name, std::move(run)); }
    // Commands that are member functions of the service that owns these routes.
    template <class Owner>
    using Handler = void (Owner::*)(HttpConnection*, const QJsonObject&);
    template <class Owner>
    void commands(Owner* owner,
                  std::initializer_list<std::pair<const char*, Handler<Owner>>> table) {
        for (const auto& [name, handler] : table) {
            command(QLatin1String(name), [owner, handler = handler](HttpConnection* connection,
                                                                    const QJsonObject& body) {
                (owner->*handler)(connection, body);
            });
        }
    }
    // False when the path is not under the prefix.
    bool handle(HttpConnection* connection, const HttpRequest& request) const;

private:
    QString prefix_;
    QHash<QString, List> lists_;
    QHash<QString, Command> commands_;
};
