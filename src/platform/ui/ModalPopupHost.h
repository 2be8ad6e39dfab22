#pragma once

#include <QPoint>
#include <QWidget>

namespace ui {

// Lays a popup over a screen, modally: a layer over the whole window takes every touch meant
// for what lies beneath while the popup is there. The layer lives in the window, not in the
// screen, so the popup stays where it is while the screens change beneath it.
class ModalPopupHost : public QWidget {
    Q_OBJECT
public:
    // The popup leaves with its layer: the layer goes when the popup is destroyed.
    static void add(QWidget* popup, QWidget* screen);
    // Places the popup at a point of the screen's coordinates.
    static void placeAt(QWidget* popup, QWidget* screen, const QPoint& point);
    static void centreOver(QWidget* popup, QWidget* screen);
    // Whether a popup is shown modally anywhere in the window of that widget.
    static bool isOpenIn(const QWidget* widget);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ModalPopupHost(QWidget* window);
};

}  // namespace ui
