#include "room/model/RoomJoinGate.h"

#include <QStringList>

namespace room {

bool RoomJoinGate::needsOnlyTheConnection(const QString& call) {
    static const QStringList calls{
        // The join, up to the own add-client record.
        QStringLiteral("requestOnlineClient"), QStringLiteral("requestFunctionalActivity"),
        QStringLiteral("requestNGWord"), QStringLiteral("requestAddClient"),
        // The keep-alive of each role.
        QStringLiteral("requestPublisherUpdate"), QStringLiteral("requestAudienceUpdate"),
        // The leave.
        QStringLiteral("requestEndChat"), QStringLiteral("requestDelClient"),
        QStringLiteral("requestOfflineClient")};
    return calls.contains(call);
}

RoomJoinGate::Verdict RoomJoinGate::verdict(const QString& call, bool connected) const {
    if (!joined_ && !needsOnlyTheConnection(call)) return Verdict::KeepBack;
    return connected ? Verdict::Send : Verdict::Fail;
}

}  // namespace room
