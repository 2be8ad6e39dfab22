/*
 * Declares the spinner, whose running state follows its visibility through the show and hide
 * events.
 */
#pragma once

#include <QColor>
#include <QVariantAnimation>
#include <QWidget>

namespace ui {

// A spinner that turns while it is shown.
class BusyIndicator : public QWidget {
    Q_OBJECT
public:
    explicit BusyIndicator(QWidget* parent = nullptr);

    // Does not repaint by itself: the colour shows from the next paint.
    void setColor(const QColor& color) { color_ = color; }
    bool isSpinning() const { return spin_.state() == QAbstractAnimation::Running; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    static constexpr int SPOKES = 12;
    // Milliseconds for a full turn; with 12 spokes a step lasts about 83 ms.
    static constexpr int TURN_MS = 1000;

    QColor color_{Qt::white};
    int step_ = 0;
    QVariantAnimation spin_;
};

}  // namespace ui
