#pragma once

#include <QWidget>
#include <functional>
#include <memory>

namespace mvc {
class Facade;
class Mediator;
}  // namespace mvc

namespace room {

// A widget that a sequencer puts into an area of a room screen and takes out again. It
// registers its own mediator when it is put in and announces when it leaves, so a newly made
// widget of the same kind can register its mediator under the same name right away.
class RoomGroup : public QWidget {
    Q_OBJECT
public:
    using MediatorFactory = std::function<std::shared_ptr<mvc::Mediator>(RoomGroup*)>;

    RoomGroup(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent = nullptr);

    // Registers the mediator now; createComplete follows from the event loop, as for a view.
    void initialize();
    // Hidden and announced at once, deleted from the event loop; later calls do nothing.
    void leaveStage();
    bool hasLeftStage() const { return leftStage_; }

signals:
    void createComplete();
    void removeFromStage();

protected:
    void fillBackground(const QString& colour);

private:
    mvc::Facade* core_;
    MediatorFactory makeMediator_;
    bool leftStage_ = false;
};

}  // namespace room
