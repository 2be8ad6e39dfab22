#pragma once

#include <QString>

class QAbstractItemView;
class QLabel;
class QScrollArea;
class QWidget;

namespace shared {

// Small widget helpers every mode's screens share.
class Widgets {
public:
    // Paints the widget's background in colour.
    static void fill(QWidget* widget, const QString& colour);
    // Hidden, keeping its place in its container's layout, so its neighbours do not move.
    static void hideKeepingPlace(QWidget* widget);
    // Shown and in its container's layout, or hidden and out of it (the container closes up).
    static void setIncludedInLayout(QWidget* widget, bool included);
    // Stands in for a widget of its own until that widget exists; hidden, as the widget is
    // until it shows itself, and painted when a colour is given.
    // A plain-text label in the embedded face at size (layout units), centred.
    static QLabel* textLabel(const QString& text, int size, bool bold, const QString& colour,
                             QWidget* parent);
    static QWidget* placeholder(const QString& name, QWidget* parent, const QString& colour = {});
    // A frameless vertical scroller named "scroller" that sizes its content to its width,
    // lets the popup's panel show through and is dragged by its content as on a touch screen,
    // for a popup whose body may outgrow a short view.
    static QScrollArea* scroller(QWidget* parent);
    // A list read and dragged as on a touch screen: scrolled by the pixel with its drag, no
    // selection, editing, keyboard focus, frame, scroll bars or background of its own.
    static void touchList(QAbstractItemView* list);
    // Text size in layout units, colour and weight of a label or text area.
    static void styleText(QWidget* widget, int sizeUnits, const QString& colour, bool bold = false);
};

}  // namespace shared
