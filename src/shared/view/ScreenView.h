#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QPointer>

#include "platform/ui/View.h"

namespace mvc {
class Facade;
class Mediator;
}  // namespace mvc

namespace shared {

// A screen that registers its own mediator with its core when it initializes.
class ScreenView : public ui::View {
    Q_OBJECT
public:
    using MediatorFactory = std::function<std::shared_ptr<mvc::Mediator>(ScreenView*)>;

    ScreenView(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent = nullptr);

    void initialize() override;

protected:
    // A video box of this screen: it initializes before the screen's own mediator registers,
    // so it hears the session from its first notification, and it leaves the stage with the
    // screen. It is named and stays hidden until its mediator shows it. The widgets with
    // a life of their own (groups, bars, buttons) are found and initialized the same way.
    template <class Video>
    void hold(Video* video, const QString& name) {
        video->setObjectName(name);
        video->hide();
        held_.push_back(
            {whileAlive(video, &Video::initialize), whileAlive(video, &Video::leaveStage)});
    }

private:
    struct Held {
        std::function<void()> initialize;
        std::function<void()> leaveStage;
    };
    // Runs call on the widget while it exists.
    template <class Widget, class Owner>
    static std::function<void()> whileAlive(Widget* widget, void (Owner::*call)()) {
        return [target = QPointer<Widget>(widget), call] {
            if (target) (target->*call)();
        };
    }
    void leaveHeld();

    mvc::Facade* core_;
    MediatorFactory makeMediator_;
    std::vector<Held> held_;
};

}  // namespace shared
