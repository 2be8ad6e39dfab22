/*
 * Compares the handle name in memory with the stored one, fills the account from the store only
 * when memory has none, and answers with the resulting account or a no-data failure.
 */
#include "app/controller/CheckLocalClientInfoCommand.h"

#include "app/constant/MsgConst.h"

namespace {

// A missing value, an empty text and one of spaces only all count as blank.
bool isBlank(const QVariant& handleName) {
    return handleName.toString().trimmed().isEmpty();
}

}  // namespace

void CheckLocalClientInfoCommand::execute(const mvc::Notification&) {
    const auto me = account();
    const auto so = store();
    if (!me || !so) return;
    const QVariant stored = so->getValue(LocalSharedProxy::HANDLE_NAME);
    const bool memoryBlank = isBlank(me->vo.handleName);
    if (memoryBlank && isBlank(stored)) {
        sendNotification(AppConst::CONTROLLER_FAILED_CHECK_CLIENT_INFO_NO_DATA,
                         {{QStringLiteral("title"), MsgConst::TITLE_FAILED_FIND_CLIENT_INFO},
                          {QStringLiteral("message"), MsgConst::MSG_FAILED_FIND_CLIENT_INFO}});
        return;
    }
    AccountDataVO& vo = me->vo;
    // The name in memory wins over a different stored one. When it is blank, all five fields are
    // taken from the store together, so that the account never mixes two sources.
    if (memoryBlank) {
        vo.handleName = stored.toString();
        vo.sex = so->getValue(LocalSharedProxy::SEX).toInt();
        vo.comment = so->getValue(LocalSharedProxy::COMMENT).toString();
        vo.clientHash = so->getValue(LocalSharedProxy::CLIENT_HASH).toString();
        vo.deviceType = so->getValue(LocalSharedProxy::DEVICE_TYPE).toInt();
    }
    // isRegistered looks at the store alone: a name in memory with a blank stored one still
    // succeeds, but with isRegistered false.
    sendNotification(AppConst::CONTROLLER_SUCCESS_CHECK_CLIENT_INFO,
                     {{QStringLiteral("handle_name"), vo.handleName},
                      {QStringLiteral("sex"), vo.sex},
                      {QStringLiteral("comment"), vo.comment},
                      {QStringLiteral("client_hash"), vo.clientHash},
                      {QStringLiteral("device_type"), vo.deviceType},
                      {QStringLiteral("isRegistered"), !isBlank(stored)}});
}
