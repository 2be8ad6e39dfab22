/*
 * Keeps the block list as records holding one client hash each, and answers by scanning them for
 * an exact, case-sensitive match.
 */
#include "app/model/AccountVoProxy.h"

#include <QVariantMap>

#include "app/constant/AppConst.h"

namespace {
const QString kClientHash = QStringLiteral("client_hash");
}

bool AccountVoProxy::isBlockList(const QString& clientHash) const {
    for (const QVariant& record : vo.blockUserArray) {
        if (record.toMap().value(kClientHash).toString() == clientHash) return true;
    }
    return false;
}

void AccountVoProxy::addBlockUser(const QString& clientHash) {
    // A hash blocked twice has two records; the lookup stops at the first.
    vo.blockUserArray.append(QVariantMap{{kClientHash, clientHash}});
    sendNotification(AppConst::MODEL_SUCCESS_ADD_BLOCK_USER);
}
