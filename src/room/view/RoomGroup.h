#pragma once

#include <QWidget>
#include <functional>
#include <memory>

namespace mvc {
class Facade;
class Mediator;
}  // namespace mvc
namespace shared {
class WidgetLife;
}

namespace room {

// A room widget with a mediator of its own, placed by a screen's layout or put into an area
// of a room screen by a sequencer. It registers its mediator when it is initialized (with
// those of the widgets it holds) and announces when it leaves, so a newly made widget of the
// same kind can register its mediator under the same name right away.
class RoomGroup : public QWidget {
    Q_OBJECT
public:
    using MediatorFactory = std::function<std::shared_ptr<mvc::Mediator>(RoomGroup*)>;

    RoomGroup(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent = nullptr);

    // Registers the mediators of this widget and of those inside it, once; createComplete
    // follows from the event loop, as for a view.
    void initialize();
    // Hidden and announced at once (with the widgets inside), deleted from the event loop;
    // later calls do nothing.
    void leaveStage();
    bool hasLeftStage() const { return leftStage_; }
    shared::WidgetLife* life() const { return life_; }

    // Shown and in its container's layout, or hidden and out of it (the container closes up).
    void setIncludedInLayout(bool included);

protected:
    void fillBackground(const QString& colour);

private:
    shared::WidgetLife* life_;
    bool leftStage_ = false;
};

}  // namespace room
