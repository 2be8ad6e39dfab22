/*
 * Gives the base row renderer equal scaled paddings and leaves everything else to it.
 */
#include "app/view/component/subview/VideoChatViewInnerClass0.h"

#include "app/view/AppStyle.h"
#include "platform/ui/Scale.h"

VideoChatViewInnerClass0::VideoChatViewInnerClass0(QObject* parent)
    : MessageListItemRender(parent) {
    setPadding(ui::Scale::px(AppStyle::CHAT_ROW_PADDING), ui::Scale::px(AppStyle::CHAT_ROW_PADDING));
}
