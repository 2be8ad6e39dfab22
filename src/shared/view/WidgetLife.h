#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QWidget;

namespace mvc {
class Facade;
class Mediator;
}  // namespace mvc

namespace shared {

// The life of a widget that has a mediator of its own: it registers the mediator when the
// widget is initialized, announces createComplete from the event loop and removeFromNavigator
// once, when the widget leaves the stage or is destroyed. After that it raises nothing more.
// It is a child of its widget, so a container finds the lives of everything it holds.
class WidgetLife : public QObject {
    Q_OBJECT
public:
    using MediatorFactory = std::function<std::shared_ptr<mvc::Mediator>(QWidget*)>;

    WidgetLife(QWidget* widget, mvc::Facade* core, MediatorFactory makeMediator);
    ~WidgetLife() override;

    QWidget* widget() const { return widget_; }
    // Registers the mediator once; later calls do nothing.
    void initialize();
    // Announces the removal once; later calls do nothing.
    void leave();
    bool hasLeft() const { return left_; }

    // The life of widget itself, or none.
    static WidgetLife* of(const QWidget* widget);
    // Initializes the lives of root and of every widget inside it, containers first.
    static void initializeTree(QWidget* root);
    // Announces the removal of root and of every widget inside it.
    static void leaveTree(QWidget* root);

signals:
    void createComplete();
    void removeFromNavigator();

private:
    QWidget* widget_;
    mvc::Facade* core_;
    MediatorFactory makeMediator_;
    bool initialized_ = false;
    bool left_ = false;
};

}  // namespace shared
