#pragma once

#include <QWidget>

namespace ui {

// A control that reports pointer events on itself as the touch toolkit does: pointerOver when
// the pointer comes onto it, pointerDown on a press, pointerUp on a release over it, then
// clicked, and pointerOut when the pointer leaves it (also while pressed, when the press slides
// off). A release away from the control is no pointerUp and no click. A control that is not
// enabled gets none of these. Subclasses narrow where it takes touches with hitTest.
class PointerArea : public QWidget {
    Q_OBJECT
public:
    explicit PointerArea(QWidget* parent = nullptr);

    bool isPressed() const { return pressed_; }

signals:
    void pointerOver();
    void pointerDown();
    void pointerUp();
    void pointerOut();
    void clicked();

protected:
    // Whether a touch at pos (own coordinates) lands on the control.
    virtual bool hitTest(const QPoint& pos) const;

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setInside(bool inside);

    bool pressed_ = false;
    bool inside_ = false;
};

}  // namespace ui
