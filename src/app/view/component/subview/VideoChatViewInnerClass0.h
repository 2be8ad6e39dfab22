#pragma once

#include "app/view/component/subview/MessageListItemRender.h"

// The chat line row of the video chat screen: a message row with room above and below.
class VideoChatViewInnerClass0 : public MessageListItemRender {
    Q_OBJECT
public:
    explicit VideoChatViewInnerClass0(QObject* parent = nullptr);
};
