#pragma once

#include <QString>

class QFont;
class QLabel;
class QWidget;

namespace ui {
class PillButton;
}

// Builds the labels and buttons of the one-to-one screens in the mode's look.
class AppLook {
public:
    enum class Kind { Primary, Secondary, Destructive };

    // Makes the mode's embedded pictures and texts available; safe to call more than once.
    static void loadAssets();
    static QFont font(int units, bool bold = false);
    // A plain-text label: what it shows is never read as markup.
    static QLabel* label(const QString& name, QWidget* parent, int units = 28,
                         const QString& color = {}, bool bold = false);
    static ui::PillButton* button(const QString& name, const QString& text, QWidget* parent,
                                  Kind kind = Kind::Primary);
    // Gives a button the mode's font, height and the colours of its kind.
    static void style(ui::PillButton* button, Kind kind);
    static void fill(QWidget* widget, const QString& color);
    static void setTextColor(QLabel* label, const QString& color);
};
