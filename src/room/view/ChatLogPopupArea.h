#pragma once

#include <QList>
#include <QPointer>
#include <QVariantMap>

#include "room/view/RoomGroup.h"

namespace room {

class ChatLogPopup;
struct RoomViewRole;

// The balloon area: the live balloons in arrival order, the newest at the bottom. Balloons
// that do not fit leave at the top.
class ChatLogPopupArea : public RoomGroup {
    Q_OBJECT
public:
    ChatLogPopupArea(const RoomViewRole& role, MediatorFactory makeMediator,
                     QWidget* parent = nullptr);

    void addItem(const QVariantMap& line);
    QList<ChatLogPopup*> balloons() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();

    ChatLogPopup* (*makeBalloon_)(QWidget* parent);
    QList<QPointer<ChatLogPopup>> balloons_;
};

}  // namespace room
