/*
 * Gives widgets one look: fonts, labels and buttons are built here from the sizes and colours of
 * AppStyle, with lengths passed through Scale::px. The label and button makers apply the same
 * font, style and setTextColor that callers can use later to restyle a widget.
 */
#include "app/view/AppLook.h"

#include <QFont>
#include <QLabel>

#include "app/view/AppStyle.h"
#include "platform/ui/PillButton.h"
#include "platform/ui/Scale.h"
#include "shared/view/Widgets.h"

// Kept a free function at global scope because Q_INIT_RESOURCE cannot be used inside a namespace.
static void initAppResources() { Q_INIT_RESOURCE(app); }

void AppLook::loadAssets() {
    // The static's initializer runs once however often this is called; the comma turns the void
    // call into a value to store.
    static const bool loaded = (initAppResources(), true);
    Q_UNUSED(loaded);
}

QFont AppLook::font(int units, bool bold) {
    QFont f;
    f.setPixelSize(ui::Scale::px(units));
    f.setBold(bold);
    return f;
}

QLabel* AppLook::label(const QString& name, QWidget* parent, int units, const QString& color,
                       bool bold) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Text such as "<b>" shows as typed; the default format would guess and might render it as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(font(units, bold));
    // Inside a button a label would take the button's text role.
    label->setForegroundRole(QPalette::WindowText);
    setTextColor(label, color.isEmpty() ? AppStyle::TEXT : color);
    return label;
}

ui::PillButton* AppLook::button(const QString& name, const QString& text, QWidget* parent,
                                Kind kind) {
    auto* button = new ui::PillButton(text, parent);
    button->setObjectName(name);
    style(button, kind);
    return button;
}

void AppLook::style(ui::PillButton* button, Kind kind) {
    button->setFont(font(AppStyle::FONT_BODY, true));
    button->setMinimumHeight(ui::Scale::px(AppStyle::BUTTON_HEIGHT));
    // Only the colours depend on the kind, so a button can be restyled later by calling this again
    // with another one.
    switch (kind) {
        case Kind::Primary:
            button->setColors(QColor(AppStyle::ACCENT), QColor(AppStyle::ACCENT_DEEP),
                              QColor(AppStyle::TEXT));
            break;
        case Kind::Secondary:
            button->setColors(QColor(AppStyle::SURFACE_RAISED), QColor(AppStyle::LINE),
                              QColor(AppStyle::TEXT));
            break;
        case Kind::Destructive:
            button->setColors(QColor(AppStyle::DANGER), QColor(AppStyle::DANGER_DEEP),
                              QColor(AppStyle::TEXT));
            break;
    }
}

void AppLook::fill(QWidget* widget, const QString& color) { shared::Widgets::fill(widget, color); }

void AppLook::setTextColor(QLabel* label, const QString& color) {
    // Changes one role in a copy of the palette, so the label's other colours stay; with no group
    // named, the colour also holds while the label is disabled.
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(color));
    label->setPalette(p);
}
