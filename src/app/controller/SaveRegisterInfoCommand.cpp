/*
 * Reads a registration record, optionally writes it to the store, fills the in-memory account and
 * then announces the result. The store write comes first because the account takes its client hash
 * from there.
 */
#include "app/controller/SaveRegisterInfoCommand.h"

#include "shared/model/vo/RecordFields.h"

using shared::RecordFields;

void SaveRegisterInfoCommand::execute(const mvc::Notification& notification) {
    const QVariantMap& body = notification.getBody();
    const QString handleName = shared::RecordFields::toText(body.value(QStringLiteral("handle_name")));
    const QString comment = shared::RecordFields::toText(body.value(QStringLiteral("comment")));
    const int sex = shared::RecordFields::toInteger(body.value(QStringLiteral("sex")));
    const auto so = store();
    // Without the flag nothing is written, and the stored hash stays as it was.
    if (so && shared::RecordFields::toFlag(body.value(QStringLiteral("isOnStorageData")))) {
        so->flush({{LocalSharedProxy::HANDLE_NAME, handleName},
                   {LocalSharedProxy::SEX, sex},
                   {LocalSharedProxy::COMMENT, comment},
                   {LocalSharedProxy::CLIENT_HASH,
                    shared::RecordFields::toText(body.value(QStringLiteral("client_hash")))},
                   {LocalSharedProxy::DEVICE_TYPE, AppConst::DEVICE_TYPE_ANDROID}});
    }
    if (const auto me = account()) {
        AccountDataVO& vo = me->vo;
        // The hash comes from the store, not from the body: with isOnStorageData unset, the
        // account gets the hash stored earlier, while name, sex and comment are the body's.
        vo.clientHash = so ? so->getValue(LocalSharedProxy::CLIENT_HASH).toString() : QString();
        vo.sex = sex;
        vo.comment = comment;
        vo.handleName = handleName;
        vo.deviceType = AppConst::DEVICE_TYPE_ANDROID;
    }
    // Sent last, so receivers find the account already filled.
    sendNotification(AppConst::CONTROLLER_SUCCESS_SAVE_REGISTER_INFO, body);
}
