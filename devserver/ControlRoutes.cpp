/*
 * Picks a list or command by the rest of the path after the prefix and answers it.
 */
#include "ControlRoutes.h"

#include <QJsonDocument>

#include "ControlJson.h"
#include "HttpConnection.h"

bool ControlRoutes::handle(HttpConnection* connection, const HttpRequest& request) const {
    if (!request.path.startsWith(prefix_)) return false;
    const QString what = request.path.mid(prefix_.size());
    // A list wins over a command of the same name. A body that is no JSON object reaches the
    // command as an empty object.
    if (const auto list = lists_.constFind(what); list != lists_.constEnd()) {
        connection->respond(200, "application/json", ControlJson::json((*list)()));
    } else if (const auto run = commands_.constFind(what); run != commands_.constEnd()) {
        (*run)(connection, QJsonDocument::fromJson(request.body).object());
    } else {
        connection->respond(404, "application/json", R"({"error":"unknown control"})");
    }
    return true;
}
