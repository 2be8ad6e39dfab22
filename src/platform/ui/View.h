#pragma once

#include <QResizeEvent>
#include <QVariant>
#include <QWidget>

namespace ui {

class ViewNavigator;

// A full-screen view of the navigator. It announces createComplete once it has been built
// and shown, and removeFromNavigator when it leaves the stage (possibly more than once).
class View : public QWidget {
    Q_OBJECT
public:
    explicit View(QWidget* parent = nullptr) : QWidget(parent) {}

    const QVariant& data() const { return data_; }
    void setData(const QVariant& data) { data_ = data; }
    ViewNavigator* navigator() const { return navigator_; }
    void setNavigator(ViewNavigator* navigator) { navigator_ = navigator; }

    // Called by the navigator once the view is on the stage.
    virtual void initialize() {}

    // A view that must outlive its time on the stage (one that listens to the runtime, say)
    // is kept hidden by the navigator instead of being deleted when it is removed.
    bool isDestroyedWhenRemoved() const { return destroyedWhenRemoved_; }
    void setDestroyedWhenRemoved(bool destroyed) { destroyedWhenRemoved_ = destroyed; }

signals:
    void createComplete();
    void removeFromNavigator();
    // Every change of the view's size (a turn of the screen, a resized window); popups that
    // follow the screen listen to it.
    void resized();

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        emit resized();
    }

private:
    QVariant data_;
    ViewNavigator* navigator_ = nullptr;
    bool destroyedWhenRemoved_ = true;
};

}  // namespace ui
