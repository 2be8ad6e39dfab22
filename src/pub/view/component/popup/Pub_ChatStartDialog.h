#pragma once

#include <QColor>

#include "room/view/popup/RoomPopup.h"

class Pub_ImageButton;

class QLabel;
class QVariantAnimation;

// Tells the performer that a two-shot has begun and with whom, on a blinking background.
// Its sound and timer are its mediator's.
class Pub_ChatStartDialog : public room::RoomPopup {
    Q_OBJECT
public:
    static inline const QString CLICK_STOP_SOUND = QStringLiteral("click_stop_sound");
    static inline const QString SHOW_VIEW = QStringLiteral("show_view");

    explicit Pub_ChatStartDialog(QWidget* parent = nullptr);

    QLabel* handleName() const { return handleName_; }
    // Starts the blink unless it is already running.
    void startBlink();
    bool isBlinking() const;
    QColor fill() const { return bgFill_; }

protected:
    void initialize() override;
    void applyLayoutRule() override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor bgFill_;
    QVariantAnimation* blink_;
    QLabel* handleName_;
    Pub_ImageButton* stopSound_;
};
