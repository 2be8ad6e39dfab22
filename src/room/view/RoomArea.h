#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace room {

class RoomGroup;

// An area of a room screen whose widgets the sequencer swaps as the session moves on.
class RoomArea : public QWidget {
    Q_OBJECT
public:
    explicit RoomArea(QWidget* parent = nullptr);

    // Takes group in and lets it register its mediator.
    void add(RoomGroup* group);
    // Every group leaves at once, so its mediator is gone before anything new comes in.
    void empty();
    // The groups still on the stage, oldest first.
    QList<RoomGroup*> groups() const;

private:
    QVBoxLayout* layout_;
    QList<QPointer<RoomGroup>> groups_;
};

}  // namespace room
