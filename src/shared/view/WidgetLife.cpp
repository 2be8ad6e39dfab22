/*
 * Collects the lives in a widget tree and starts or ends each of them once. A life goes from new
 * to initialized to left and never back, and the two flags enforce this whatever the order of
 * calls.
 */
#include "shared/view/WidgetLife.h"

#include <QPointer>
#include <QWidget>

#include "mvc/Facade.h"

namespace shared {

namespace {

// Lives in tree order: a container's own life comes before those of the widgets it holds.
QList<WidgetLife*> livesIn(QWidget* root) {
    QList<WidgetLife*> lives;
    if (WidgetLife* own = WidgetLife::of(root)) {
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

WidgetLife::WidgetLife(QWidget* widget, mvc::Facade* core, MediatorFactory makeMediator)
    : QObject(widget), widget_(widget), core_(core), makeMediator_(std::move(makeMediator)) {
    // of() finds a life by this name among direct children only, so a nested widget's life is not
    // taken for its container's.
    setObjectName(QStringLiteral("roomWidgetLife"));
}

// A widget deleted without leaving first (its screen went) still lets its mediator go.
WidgetLife::~WidgetLife() {
    leave();
}

void WidgetLife::initialize() {
    // A life that left before it was initialized stays dead and registers nothing.
    if (initialized_ || left_) {
        return;
    }
    initialized_ = true;
    if (core_ && makeMediator_) {
        core_->registerMediator(makeMediator_(widget_));
    }
    QMetaObject::invokeMethod(
        this,
        [self = QPointer<WidgetLife>(this)] {
            // Looked at again when the queued call runs, since the widget may have left in the
            // meantime.
            if (self && !self->left_) {
                emit self->createComplete();
            }
        },
        Qt::QueuedConnection);
}

void WidgetLife::leave() {
    if (left_) {
        return;
    }
    // Set before the signal, so a listener that calls leave() again raises nothing.
    left_ = true;
    if (initialized_) {
        emit removeFromNavigator();
    }
}

WidgetLife* WidgetLife::of(const QWidget* widget) {
    return widget ? widget->findChild<WidgetLife*>(QStringLiteral("roomWidgetLife"),
                                                       Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void WidgetLife::initializeTree(QWidget* root) {
    for (WidgetLife* life : livesIn(root)) {
        life->initialize();
    }
}

void WidgetLife::leaveTree(QWidget* root) {
    const QList<WidgetLife*> lives = livesIn(root);
    // Listeners may delete other widgets of the tree while it is walked; their lives then read as
    // null and are skipped.
    QList<QPointer<WidgetLife>> guarded(lives.begin(), lives.end());
    for (const QPointer<WidgetLife>& life : guarded) {
        if (life) {
            life->leave();
        }
    }
}

}  // namespace shared
