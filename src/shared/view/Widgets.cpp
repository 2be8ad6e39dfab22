/*
 * Builds and styles plain Qt widgets through static calls that keep no state between them. Text
 * sizes arrive in layout units and pass through ui::Scale to become pixels, while colours arrive
 * as names that QColor or a style sheet can read. hideKeepingPlace and setIncludedInLayout write
 * the same size-policy flag, so the later call decides whether a hidden widget still takes up
 * room.
 */
#include "shared/view/Widgets.h"

#include <QAbstractItemView>
#include <QScrollArea>

#include "platform/ui/Scale.h"
#include "platform/ui/TouchDrag.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "platform/ui/Scale.h"

namespace shared {

void Widgets::fill(QWidget* widget, const QString& colour) {
    // Without auto-fill a child widget leaves its background to its parent, and the Window colour
    // set below would not be painted.
    widget->setAutoFillBackground(true);
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, QColor(colour));
    widget->setPalette(p);
}

QLabel* Widgets::textLabel(const QString& text, int size, bool bold, const QString& colour,
                               QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Stops Qt from detecting rich text, so "<b>x</b>" is shown as typed.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPixelSize(ui::Scale::px(size));
    font.setBold(bold);
    label->setFont(font);
    // A style-sheet colour takes precedence over the palette, so a later styleText call does not
    // recolour this label.
    label->setStyleSheet(QStringLiteral("color: %1").arg(colour));
    return label;
}

namespace {
void retainSizeWhenHidden(QWidget* widget, bool retain) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(retain);
    widget->setSizePolicy(policy);
}
}  // namespace

void Widgets::hideKeepingPlace(QWidget* widget) {
    retainSizeWhenHidden(widget, true);
    widget->hide();
}

void Widgets::setIncludedInLayout(QWidget* widget, bool included) {
    // Clears what an earlier hideKeepingPlace set; otherwise hiding the widget here would leave an
    // empty gap.
    retainSizeWhenHidden(widget, false);
    widget->setVisible(included);
}

QWidget* Widgets::placeholder(const QString& name, QWidget* parent, const QString& colour) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    if (!colour.isEmpty()) fill(widget, colour);
    // An explicit hide keeps the child hidden when its parent is shown later.
    widget->hide();
    return widget;
}

QScrollArea* Widgets::scroller(QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setObjectName(QStringLiteral("scroller"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // QScrollArea::setWidget turns auto-fill on for the content, so a see-through body has to turn
    // it off after that call.
    area->viewport()->setAutoFillBackground(false);
    ui::TouchDrag::enable(area);
    return area;
}

void Widgets::touchList(QAbstractItemView* list) {
    // Scrolling by item would make a drag jump from row to row.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setFocusPolicy(Qt::NoFocus);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setAutoFillBackground(false);
    list->viewport()->setAutoFillBackground(false);
    ui::TouchDrag::enable(list);
}

void Widgets::styleText(QWidget* widget, int sizeUnits, const QString& colour, bool bold) {
    QFont font = widget->font();
    // Qt refuses a pixel size of 0 or less, so a size that scales down to 0 becomes 1.
    font.setPixelSize(std::max(1, ui::Scale::px(sizeUnits)));
    font.setBold(bold);
    widget->setFont(font);
    QPalette p = widget->palette();
    // Labels draw their text with WindowText and text areas with Text, so both roles get the
    // colour.
    p.setColor(QPalette::WindowText, QColor(colour));
    p.setColor(QPalette::Text, QColor(colour));
    widget->setPalette(p);
}

}  // namespace shared
