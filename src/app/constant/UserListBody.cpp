/*
 * Builds and reads the user list body under one shared key; an arrival goes through the same
 * builder as a list of one.
 */
#include "app/constant/UserListBody.h"

namespace {
const QString kUsers = QStringLiteral("users");
}

QVariantMap UserListBody::of(const QVariantList& users) { return {{kUsers, users}}; }

QVariantMap UserListBody::arrival(const QVariantMap& user) { return of({user}); }

QVariantList UserListBody::users(const QVariantMap& body) {
    QVariantList records;
    for (const QVariant& user : body.value(kUsers).toList()) {
        // The type must be exactly QVariantMap: of a map, a string and a null, only the map is
        // kept.
        if (user.typeId() == QMetaType::QVariantMap) records.append(user);
    }
    return records;
}
