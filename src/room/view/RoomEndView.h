#pragma once

#include "room/view/RoomScreenView.h"

class QPushButton;

namespace room {

// The screen that closes a room run: white, with the exit button.
class RoomEndView : public RoomScreenView {
    Q_OBJECT
public:
    RoomEndView(mvc::Facade* core, MediatorFactory makeMediator, const QString& labelText,
                QWidget* parent = nullptr);

signals:
    void exitClick();
    // The tappable text label under the exit button.
    void labelClick();

private:
    QPushButton* exitButton_;
    QPushButton* label_;
};

}  // namespace room
