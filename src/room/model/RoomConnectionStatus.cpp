/*
 * Sorts connection status codes into three outcomes: success is tested first, then a table of
 * failures, and the rest is ignored.
 */
#include "room/model/RoomConnectionStatus.h"

#include <QHash>

namespace room {

RoomConnectionStatus::Outcome RoomConnectionStatus::of(const QString& statusCode) {
    // Built on the first call and shared by later ones; a code added here becomes a failure that
    // carries the text beside it.
    static const QHash<QString, QString> failures{
        {QStringLiteral("NetConnection.Connect.Failed"), QString("")},
        {QStringLiteral("NetConnection.Connect.Rejected"), QString("")},
        {QStringLiteral("NetConnection.Connect.Closed"), QString("")},
        {QStringLiteral("NetConnection.Call.BadVersion"), QStringLiteral("F01")},
        {QStringLiteral("NetConnection.Call.Failed"), QStringLiteral("F02")},
        {QStringLiteral("NetConnection.Call.Prohibited"), QStringLiteral("F03")},
        {QStringLiteral("NetConnection.Connect.AppShutdown"), QStringLiteral("F04")},
        {QStringLiteral("NetConnection.Connect.IdleTimeout"), QStringLiteral("F05")},
        {QStringLiteral("NetConnection.Connect.InvalidApp"), QStringLiteral("F06")},
        {QStringLiteral("NetConnection.Connect.NetworkChange"), QStringLiteral("F07")},
    };
    if (statusCode == QLatin1String("NetConnection.Connect.Success")) {
        return {Kind::Connected, {}};
    }
    const auto failure = failures.constFind(statusCode);
    // The default Outcome has kind Ignored, so an unlisted code, or a listed one in other letter
    // case, counts as neither success nor failure.
    if (failure == failures.constEnd()) return {};
    return {Kind::Failed, *failure};
}

}  // namespace room
