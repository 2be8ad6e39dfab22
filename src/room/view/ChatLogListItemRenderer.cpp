#include "room/view/ChatLogListItemRenderer.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/Scale.h"
#include "room/view/ChatLine.h"
#include "room/view/RoomStyle.h"

namespace room {

using ui::Scale;

ChatLogListItemRenderer::ChatLogListItemRenderer(QWidget* parent)
    : QWidget(parent), text_(new QLabel(this)) {
    setObjectName(QStringLiteral("ChatLogListItemRenderer"));
    text_->setObjectName(QStringLiteral("text"));
    text_->setTextFormat(Qt::RichText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setTextInteractionFlags(Qt::NoTextInteraction);
    QFont font = text_->font();
    font.setPixelSize(Scale::px(RoomStyle::TEXT_BODY));
    text_->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(
        Scale::px(RoomStyle::CHAT_ROW_SIDE_MARGIN), Scale::px(RoomStyle::CHAT_ROW_TOP_MARGIN),
        Scale::px(RoomStyle::CHAT_ROW_SIDE_MARGIN),
        Scale::px(RoomStyle::CHAT_ROW_BOTTOM_MARGIN + RoomStyle::CHAT_ROW_EXTRA_HEIGHT));
    layout->addWidget(text_);
    setMinimumHeight(Scale::px(RoomStyle::CHAT_ROW_MIN_HEIGHT));
}

void ChatLogListItemRenderer::setData(const QVariantMap& line) {
    line_ = line;
    text_->setText(line.isEmpty() ? QString() : ChatLine::markup(line));
}

}  // namespace room
