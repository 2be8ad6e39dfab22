/*
 * Runs each change of the stack along one path: end the running transition, picture the old stage
 * if fading, alter the stack, then start the new transition. The end arrives through the overlay
 * or a zero timer, and both lead to finishTransition. Views are children of this widget, while the
 * stack holds weak pointers to them. Removal signals go out during the change, but initialize,
 * createComplete and deletion wait for the event loop.
 */
#include "platform/ui/ViewNavigator.h"

#include <QPixmap>
#include <QTimer>

#include "platform/ui/CrossFadeOverlay.h"
#include "platform/ui/View.h"

namespace ui {

struct ViewNavigator::Impl {
    struct Entry {
        // Null while a factory-made view is covered, and also if the view is deleted elsewhere, so
        // users of the stack test it.
        QPointer<View> view;
        // Empty for a view pushed directly; such a view is hidden when covered and keeps its
        // state.
        ViewFactory factory;
        QVariant data;
        bool operator==(const View* other) const { return view == other; }
    };
    std::vector<Entry> stack;
    QPointer<CrossFadeOverlay> overlay;
    QTimer endTimer;
    bool transitionRunning = false;

    bool holds(const View* view) const {
        return std::find(stack.begin(), stack.end(), view) != stack.end();
    }
};

ViewNavigator::ViewNavigator(QWidget* parent) : QWidget(parent), impl_(std::make_unique<Impl>()) {
    impl_->endTimer.setSingleShot(true);
    connect(&impl_->endTimer, &QTimer::timeout, this, &ViewNavigator::finishTransition);
}

ViewNavigator::~ViewNavigator() = default;

void ViewNavigator::pushView(View* view, const QVariant& data, int crossFadeMs) {
    push(view, {}, data, crossFadeMs);
}

void ViewNavigator::pushView(ViewFactory factory, const QVariant& data, int crossFadeMs) {
    View* view = factory();
    push(view, std::move(factory), data, crossFadeMs);
}

void ViewNavigator::push(View* view, ViewFactory factory, const QVariant& data, int crossFadeMs) {
    // Must come first: the picture has to show the stage before the new view joins it.
    const QPixmap before = beginTransition(crossFadeMs);
    view->setParent(this);
    view->setNavigator(this);
    view->setData(data);
    place(view);
    // Works on the back of the stack, so it must run before the new entry is added.
    coverTop();
    impl_->stack.push_back({view, std::move(factory), data});
    showTop();
    startTransition(before, crossFadeMs);
    announce(view);
}

// The view about to be covered goes when it can be made again on return.
void ViewNavigator::coverTop() {
    if (impl_->stack.empty()) return;
    Impl::Entry& top = impl_->stack.back();
    if (top.factory && top.view) {
        View* covered = top.view;
        // Cleared before remove, so a handler of removeFromNavigator no longer finds the leaving
        // view through the stack.
        top.view = nullptr;
        remove(covered);
    }
}

void ViewNavigator::rebuildTop() {
    if (impl_->stack.empty()) return;
    Impl::Entry& top = impl_->stack.back();
    // A view that still exists is reused; one without a factory cannot be made again.
    if (top.view || !top.factory) return;
    View* view = top.factory();
    view->setParent(this);
    view->setNavigator(this);
    view->setData(top.data);
    place(view);
    top.view = view;
    announce(view);
}

// On an empty stack nothing is removed, but a transition still runs and reports its end.
void ViewNavigator::popView(int crossFadeMs) {
    const QPixmap before = beginTransition(crossFadeMs);
    QPointer<View> top;
    if (!impl_->stack.empty()) {
        top = impl_->stack.back().view;
        impl_->stack.pop_back();
    }
    rebuildTop();
    showTop();
    startTransition(before, crossFadeMs);
    if (top) {
        // Comes last, so handlers of the removal signal already see the new top as the active
        // view.
        remove(top);
    }
}

void ViewNavigator::popAll(int crossFadeMs) {
    const QPixmap before = beginTransition(crossFadeMs);
    std::vector<Impl::Entry> removed;
    // Empties the stack before any view is removed, so those handlers see length 0 and no active
    // view. The views then leave from the top down.
    removed.swap(impl_->stack);
    startTransition(before, crossFadeMs);
    for (auto it = removed.rbegin(); it != removed.rend(); ++it) {
        if (it->view) {
            remove(it->view);
        }
    }
}

View* ViewNavigator::activeView() const {
    return impl_->stack.empty() ? nullptr : impl_->stack.back().view.data();
}

int ViewNavigator::length() const {
    return static_cast<int>(impl_->stack.size());
}

void ViewNavigator::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (const Impl::Entry& entry : impl_->stack) {
        if (entry.view) {
            place(entry.view);
        }
    }
    if (impl_->overlay) {
        impl_->overlay->setGeometry(rect());
    }
}

// A new change ends the running transition first, so every change has its own end.
QPixmap ViewNavigator::beginTransition(int crossFadeMs) {
    // This may emit transitionEnd for the earlier change before the new one touches the stack.
    finishTransition();
    return crossFadeMs > 0 ? grab() : QPixmap();
}

// The end is always reported after the call that started the change has returned.
void ViewNavigator::startTransition(const QPixmap& before, int crossFadeMs) {
    impl_->transitionRunning = true;
    if (crossFadeMs > 0 && !before.isNull()) {
        impl_->overlay = new CrossFadeOverlay(before, this);
        connect(impl_->overlay, &CrossFadeOverlay::finished, this,
                &ViewNavigator::finishTransition);
        impl_->overlay->start(crossFadeMs);
    } else {
        // Without a fade the zero timer reports the end on a later turn of the event loop.
        impl_->endTimer.start(0);
    }
}

void ViewNavigator::finishTransition() {
    if (!impl_->transitionRunning) {
        return;
    }
    // The flag, timer and overlay are all settled before transitionEnd is emitted, so a handler
    // may start another change at once and a repeated call does nothing.
    impl_->transitionRunning = false;
    impl_->endTimer.stop();
    if (CrossFadeOverlay* overlay = impl_->overlay) {
        impl_->overlay = nullptr;
        // Cut off before stop, so nothing the overlay emits from here on leads back into this
        // method.
        overlay->disconnect(this);
        overlay->stop();
        overlay->hide();
        overlay->deleteLater();
    }
    emit transitionEnd();
}

void ViewNavigator::place(View* view) {
    view->setGeometry(rect());
}

void ViewNavigator::showTop() {
    for (const Impl::Entry& entry : impl_->stack) {
        if (entry.view && entry.view != activeView()) {
            entry.view->hide();
        }
    }
    if (View* top = activeView()) {
        top->show();
        top->raise();
    }
    if (impl_->overlay) {
        impl_->overlay->raise();
    }
}

// A removed view is deleted from the event loop, never inside the handler that removed it.
void ViewNavigator::remove(View* view) {
    view->hide();
    // Done before the signal, so its handlers find navigator() null. A view that is not destroyed
    // stays a hidden child of this widget.
    view->setNavigator(nullptr);
    emit view->removeFromNavigator();
    if (view->isDestroyedWhenRemoved()) {
        view->deleteLater();
    }
}

// initialize and createComplete follow from the event loop, once the view is on the stage.
void ViewNavigator::announce(View* view) {
    QMetaObject::invokeMethod(
        this,
        [this, target = QPointer<View>(view)] {
            // The view may be gone by now: if it is pushed and popped within one handler, neither
            // initialize nor createComplete reaches it.
            if (target && impl_->holds(target)) {
                target->initialize();
                emit target->createComplete();
            }
        },
        Qt::QueuedConnection);
}

}  // namespace ui
