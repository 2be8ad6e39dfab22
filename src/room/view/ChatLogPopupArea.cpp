/*
 * Stacks short-lived balloons upwards from the bottom edge. The whole stack is laid out afresh on
 * each addition, expiry or resize. Balloons delete themselves, so the list holds QPointers, which
 * turn null instead of dangling.
 */
#include "room/view/ChatLogPopupArea.h"

#include "platform/ui/Scale.h"
#include "room/view/ChatLogPopup.h"
#include "room/view/RoomStyle.h"
#include "room/view/RoomViewRole.h"

namespace room {

ChatLogPopupArea::ChatLogPopupArea(const RoomViewRole& role, MediatorFactory makeMediator,
                                   QWidget* parent)
    : RoomGroup(role.core(), std::move(makeMediator), parent),
      makeBalloon_(role.chatLogPopup) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void ChatLogPopupArea::addItem(const QVariantMap& line) {
    ChatLogPopup* balloon = makeBalloon_(this);
    balloon->setData(line);
    balloons_.append(balloon);
    connect(balloon, &ChatLogPopup::expired, this, &ChatLogPopupArea::relayout);
    // Shown before relayout, which passes over hidden balloons and would leave this one unplaced.
    balloon->show();
    relayout();
}

QList<ChatLogPopup*> ChatLogPopupArea::balloons() const {
    QList<ChatLogPopup*> live;
    for (const QPointer<ChatLogPopup>& balloon : balloons_) {
        // isHidden rather than isVisible, so that balloons still count while the area itself is
        // hidden.
        if (balloon && !balloon->isHidden()) {
            live.append(balloon);
        }
    }
    return live;
}

void ChatLogPopupArea::resizeEvent(QResizeEvent* event) {
    RoomGroup::resizeEvent(event);
    relayout();
}

// From the bottom up, each balloon as tall as its text, the full width of the area.
void ChatLogPopupArea::relayout() {
    balloons_.removeAll(nullptr);
    const int gap = ui::Scale::px(RoomStyle::BALLOON_GAP);
    int bottom = height();
    const QList<ChatLogPopup*> live = balloons();
    for (auto it = live.crbegin(); it != live.crend(); ++it) {
        ChatLogPopup* balloon = *it;
        const int h = balloon->heightForWidth(width());
        // In an area 300 high with a gap of 8, a newest balloon of 40 sits at 260 and the next, 60
        // high, at 192. Once the space runs out, y turns negative.
        balloon->setGeometry(0, bottom - h, width(), h);
        bottom -= h + gap;
    }
}

}  // namespace room
