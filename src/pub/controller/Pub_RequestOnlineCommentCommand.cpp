/*
 * Turns the typed comment into text, filters its characters, masks NG words and hands the result
 * to the streaming client, in that order.
 */
#include "pub/controller/Pub_RequestOnlineCommentCommand.h"

#include "mvc/Facade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/model/Pub_NgWordProxy.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "pub/util/Pub_StringUtil.h"
#include "shared/model/vo/RecordFields.h"

void Pub_RequestOnlineCommentCommand::execute(const mvc::Notification& notification) {
    const auto rtmp = facade()->retrieveProxy<Pub_RtmpProxy>(Pub_RtmpProxy::NAME);
    if (!rtmp) return;
    const QString typed = shared::RecordFields::toText(notification.value(QStringLiteral("comment")));
    // NG words are looked for in the filtered text, which is what the room will show.
    QString comment = Pub_StringUtil::optimizeCharacters(typed);
    // The mask is optional: without the NG-word proxy the comment still goes out, filtered only.
    // Without the streaming client the command has already returned.
    if (const auto ngWords = facade()->retrieveProxy<Pub_NgWordProxy>(Pub_NgWordProxy::NAME)) {
        comment = ngWords->replaceNgWord(comment);
    }
    rtmp->requestOnlineComment(
        {{QStringLiteral("comment"), comment},
         {QStringLiteral("font_color"), Pub_AppConst::COLOR_ONLINE_COMMENT_DEFAULT}});
}
