#pragma once

#include <QPointer>
#include <QVariant>
#include <QWidget>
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

    // Takes ownership of view; data is handed to the view before it announces createComplete.
    void pushView(View* view, const QVariant& data = {}, int crossFadeMs = 0);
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
    void place(View* view);
    void remove(View* view);
    void showTop();
    void announce(View* view);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ui
