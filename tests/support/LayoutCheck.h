#pragma once

#include <QStringList>

class QWidget;

// What a person would find wrong on a rendered screen or popup, which is easy to miss by eye:
// a label whose text does not show whole in its rectangle (its wrapped height, or its one line,
// does not fit), and a control or label lying partly outside what shows it (its popup, a group
// that clips it, the window). A label that elides its text on purpose carries the property
// ELIDES_PROPERTY set true; its text is not measured. Children of a scroller may lie beyond
// it along the direction it scrolls. The rows of a list whose delegate reports its painted
// texts (ui::PaintedTexts) are checked as labels are, each row in sight.
class LayoutCheck {
public:
    static inline const char* const ELIDES_PROPERTY = "elidesText";

    // One line per fault under root (root included), naming the widget and the rectangles in
    // root's coordinates; empty when the layout is sound.
    static QStringList findings(const QWidget* root);
};
