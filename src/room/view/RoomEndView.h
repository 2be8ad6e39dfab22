#pragma once

#include "platform/ui/ImageSource.h"
#include "shared/view/ScreenView.h"

class QLabel;
class QPushButton;

namespace room {

class ImageButton;

// The screen that closes a room run: white, a header along the top, the exit button
// `exit_btn` (shown once the screen is complete) and a tappable text label `label`.
class RoomEndView : public shared::ScreenView {
    Q_OBJECT
public:
    static inline const QString EXIT_CLICK = QStringLiteral("exit_click");
    static inline const QString TOP_CLICK = QStringLiteral("top_click");

    void showExitButton();
    ImageButton* exitButton() const { return exitButton_; }

signals:
    void exitClick();
    // The tappable text label under the exit button.
    void labelClick();

protected:
    // exitButton: the role's push button, showing exitImage (btn_close_app).
    RoomEndView(mvc::Facade* core, MediatorFactory makeMediator, ImageButton* exitButton,
                const ui::ImageSource& exitImage, const QString& labelText, QWidget* parent);

private:
    QWidget* header_;
    ImageButton* exitButton_;
    QPushButton* label_;
};

}  // namespace room
