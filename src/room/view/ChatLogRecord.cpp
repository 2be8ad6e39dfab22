#include "room/view/ChatLogRecord.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/ui/Scale.h"
#include "room/view/BalloonBG.h"
#include "room/view/ChatLogListItemRenderer.h"
#include "room/view/RoomStyle.h"
#include "room/view/RoomViewRole.h"

namespace room {

namespace {
constexpr int kScrollPasses = 10;
}

ChatLogRecord::ChatLogRecord(const RoomViewRole& role, MediatorFactory makeMediator,
                             QWidget* parent)
    : RoomGroup(role.core(), std::move(makeMediator), parent),
      makeRow_(role.chatLogRow),
      background_(role.balloonBG(this)),
      list_(new QScrollArea(this)),
      content_(new QWidget()),
      rowsLayout_(new QVBoxLayout(content_)) {
    list_->setObjectName(QStringLiteral("list"));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setWidgetResizable(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The balloon picture behind the list shows through it and through every row.
    list_->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    list_->viewport()->setStyleSheet(QStringLiteral("background: transparent;"));
    content_->setStyleSheet(QStringLiteral("background: transparent;"));
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(0);
    rowsLayout_->addStretch(1);
    list_->setWidget(content_);
    hide();
}

void ChatLogRecord::setData(const QList<QVariantMap>& lines) {
    for (ChatLogListItemRenderer* row : rows()) {
        delete row;
    }
    for (const QVariantMap& line : lines) {
        addRow(line);
    }
    scrollToBottom();
}

void ChatLogRecord::append(const QVariantMap& line) {
    addRow(line);
    scrollToBottom();
}

// The oldest rows go once the history holds its most; the list itself stays as it came.
void ChatLogRecord::addRow(const QVariantMap& line) {
    const QList<ChatLogListItemRenderer*> existing = rows();
    for (qsizetype i = 0; i <= existing.size() - RoomStyle::CHAT_HISTORY_MAX_LINES; ++i) {
        delete existing.at(i);
    }
    ChatLogListItemRenderer* row = makeRow_(content_);
    row->setData(line);
    rowsLayout_->addWidget(row);
    row->show();
}

QList<ChatLogListItemRenderer*> ChatLogRecord::rows() const {
    return content_->findChildren<ChatLogListItemRenderer*>(Qt::FindDirectChildrenOnly);
}

void ChatLogRecord::scrollToBottom() {
    QScrollBar* bar = list_->verticalScrollBar();
    for (int pass = 0; pass < kScrollPasses; ++pass) {
        rowsLayout_->activate();
        const int width = list_->viewport()->width();
        const int needed = content_->hasHeightForWidth() ? content_->heightForWidth(width)
                                                         : content_->minimumSizeHint().height();
        content_->resize(width, std::max(list_->viewport()->height(), needed));
        bar->setRange(0, std::max(0, content_->height() - list_->viewport()->height()));
        const int distance = bar->maximum() - bar->value();
        if (distance == 0) {
            break;
        }
        bar->setValue(bar->value() + distance);
    }
}

void ChatLogRecord::resizeEvent(QResizeEvent* event) {
    RoomGroup::resizeEvent(event);
    const int padding = ui::Scale::px(RoomStyle::CHAT_HISTORY_PADDING);
    background_->setGeometry(rect());
    list_->setGeometry(rect().adjusted(padding, padding, -padding, -padding));
    scrollToBottom();
}

void ChatLogRecord::showEvent(QShowEvent* event) {
    RoomGroup::showEvent(event);
    scrollToBottom();
}

}  // namespace room
