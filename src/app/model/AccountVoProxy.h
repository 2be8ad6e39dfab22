#pragma once

#include <QString>

#include "app/model/vo/AccountDataVO.h"
#include "mvc/Proxy.h"

// The signed-in account and the run's block list, registered as "AccountDataProxy".
class AccountVoProxy : public mvc::Proxy {
public:
    static inline const QString NAME = QStringLiteral("AccountDataProxy");

    AccountVoProxy() : mvc::Proxy(NAME) {}

    AccountDataVO vo;

    // True when a block record names exactly this hash.
    bool isBlockList(const QString& clientHash) const;
    // Appends a record, also for a hash already blocked, and reports it.
    void addBlockUser(const QString& clientHash);
};
