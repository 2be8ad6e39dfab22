#pragma once

#include <QVariantList>
#include <QVariantMap>

// The body of an online list ("model_success_request_online_users") and of an arrival
// ("model_add_online_client"): {users: a list of user records}. An arrival is such a list
// holding the one user who came online. Producer and screens build and read it only here.
struct UserListBody {
    static QVariantMap of(const QVariantList& users);
    static QVariantMap arrival(const QVariantMap& user);
    // The user records of the body, in order; entries that are no record are left out.
    static QVariantList users(const QVariantMap& body);
};
