/*
 * Ties a mediator to a widget through a child object that is found again by its object name. The
 * tree calls collect these objects from a root downwards and run initialize() or leave() on them.
 * Both take effect at most once, and a life that has left can't be initialized again.
 */
#include "room/view/RoomWidgetLife.h"

#include <QPointer>
#include <QWidget>

#include "mvc/Facade.h"

namespace room {

namespace {

// Lives in tree order: a container's own life comes before those of the widgets it holds.
QList<RoomWidgetLife*> livesIn(QWidget* root) {
    QList<RoomWidgetLife*> lives;
    if (RoomWidgetLife* own = RoomWidgetLife::of(root)) {
        lives.append(own);
    }
    for (QObject* child : root->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            lives.append(livesIn(widget));
        }
    }
    return lives;
}

}  // namespace

RoomWidgetLife::RoomWidgetLife(QWidget* widget, mvc::Facade* core, MediatorFactory makeMediator)
    : QObject(widget), widget_(widget), core_(core), makeMediator_(std::move(makeMediator)) {
    setObjectName(QStringLiteral("roomWidgetLife"));
}

// A widget deleted without leaving first (its screen went) still lets its mediator go.
RoomWidgetLife::~RoomWidgetLife() {
    leave();
}

void RoomWidgetLife::initialize() {
    if (initialized_ || left_) {
        return;
    }
    initialized_ = true;
    if (core_ && makeMediator_) {
        core_->registerMediator(makeMediator_(widget_));
    }
    // The signal is sent from the event loop, not from within this call; a life that leaves or is
    // deleted before then doesn't emit it.
    QMetaObject::invokeMethod(
        this,
        [self = QPointer<RoomWidgetLife>(this)] {
            if (self && !self->left_) {
                emit self->createComplete();
            }
        },
        Qt::QueuedConnection);
}

void RoomWidgetLife::leave() {
    if (left_) {
        return;
    }
    left_ = true;
    // A life that was never initialized leaves silently. left_ is already set, so a slot that
    // calls leave() again causes no second signal.
    if (initialized_) {
        emit removeFromNavigator();
    }
}

RoomWidgetLife* RoomWidgetLife::of(const QWidget* widget) {
    // Searching direct children only keeps a nested widget's life from being taken for this
    // widget's own.
    return widget ? widget->findChild<RoomWidgetLife*>(QStringLiteral("roomWidgetLife"),
                                                       Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void RoomWidgetLife::initializeTree(QWidget* root) {
    for (RoomWidgetLife* life : livesIn(root)) {
        life->initialize();
    }
}

void RoomWidgetLife::leaveTree(QWidget* root) {
    const QList<RoomWidgetLife*> lives = livesIn(root);
    // A slot run by one leave() may delete widgets later in the list; their guarded pointers turn
    // null and are skipped.
    QList<QPointer<RoomWidgetLife>> guarded(lives.begin(), lives.end());
    for (const QPointer<RoomWidgetLife>& life : guarded) {
        if (life) {
            life->leave();
        }
    }
}

}  // namespace room
