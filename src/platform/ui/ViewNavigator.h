#pragma once

#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace ui {

class View;

// A stack of full-screen views with cross-fade transitions. transitionEnd() follows every
// push, pop and popAll, also a popAll that had nothing to pop.
class ViewNavigator : public QWidget {
    Q_OBJECT
public:
    explicit ViewNavigator(QWidget* parent = nullptr);
    ~ViewNavigator() override;

    using ViewFactory = std::function<View*()>;

    // Takes ownership of view; data is handed to the view before it announces createComplete.
    void pushView(View* view, const QVariant& data = {}, int crossFadeMs = 0);
    // A view made by factory exists only while it is on top: a push over it removes it, and a
    // pop back to it makes a new one from the factory with the same data.
    void pushView(ViewFactory factory, const QVariant& data = {}, int crossFadeMs = 0);
    void popView(int crossFadeMs = 0);
    void popAll(int crossFadeMs = 0);

    View* activeView() const;
    int length() const;

signals:
    void transitionEnd();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void startTransition(const QPixmap& before, int crossFadeMs);
    QPixmap beginTransition(int crossFadeMs);
    void finishTransition();
    void push(View* view, ViewFactory factory, const QVariant& data, int crossFadeMs);
    void coverTop();
    void rebuildTop();
    void place(View* view);
    void remove(View* view);
    void showTop();
    void announce(View* view);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ui
