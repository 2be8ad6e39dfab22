#pragma once

#include <QString>
#include <QVariantList>

// The signed-in user as this run knows it, with the users blocked during the run.
class AccountDataVO {
public:
    QString handleName;
    int sex = 0;
    QString comment;
    // The call server's identity of the user: a bearer credential, never logged or shown.
    QString clientHash;
    int deviceType = 0;
    // Records {client_hash}, in the order they were added.
    QVariantList blockUserArray;
};
