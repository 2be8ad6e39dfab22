#include "support/LayoutCheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QScroller>
#include <QStyleOptionViewItem>
#include <QTextEdit>

#include "platform/ui/PaintedTexts.h"
#include "platform/ui/PointerArea.h"

namespace {

// Qt rounds a text's own size to whole pixels, so one pixel of slack.
constexpr int kSlack = 1;

QString rectText(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString describe(const QWidget* w) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        text = label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        text = button->text();
    }
    QString out = QStringLiteral("'%1' (%2)").arg(w->objectName(), w->metaObject()->className());
    if (!text.isEmpty()) out += QStringLiteral(" \"%1\"").arg(text.simplified().left(40));
    return out;
}

bool isControl(const QWidget* w) {
    return qobject_cast<const ui::PointerArea*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

const QLabel* textLabel(const QWidget* w) {
    const auto* label = qobject_cast<const QLabel*>(w);
    return label && !label->text().isEmpty() ? label : nullptr;
}

// Whether w belongs to a scroll bar or is a scroller's own part: the scroller is checked.
bool isScrollerPart(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (qobject_cast<const QScrollBar*>(p)) return true;
    }
    return false;
}

QString textFault(const QLabel* label, const QRect& inRoot) {
    if (label->property(LayoutCheck::ELIDES_PROPERTY).toBool()) return {};
    QSize needed = label->sizeHint();
    if (label->wordWrap()) {
        needed = QSize(0, label->heightForWidth(label->width()));
    }
    if (needed.width() <= label->width() + kSlack && needed.height() <= label->height() + kSlack) {
        return {};
    }
    return QStringLiteral("label %1 at %2 does not show its text whole: it needs %3x%4")
        .arg(describe(label), rectText(inRoot))
        .arg(needed.width())
        .arg(needed.height());
}

// The scroller whose viewport this is; none for any other widget.
const QAbstractScrollArea* scrollerOf(const QWidget* viewport) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(viewport->parentWidget());
    return area && area->viewport() == viewport ? area : nullptr;
}

// The first ancestor up to root that clips part of w away. A scroller's viewport shows only a
// part of its content along the directions it scrolls, so from there on only that part counts.
QString boundsFault(const QWidget* w, const QWidget* root) {
    const QRect own(w->mapTo(root, QPoint(0, 0)), w->size());
    QRect shown = own;
    for (const QWidget* p = w->parentWidget(); p; p = p == root ? nullptr : p->parentWidget()) {
        const QRect area(p->mapTo(root, QPoint(0, 0)), p->size());
        if (const QAbstractScrollArea* scroller = scrollerOf(p)) {
            // A scroller dragged as on a touch screen hides its bars and scrolls vertically.
            if (scroller->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ||
                QScroller::hasScroller(const_cast<QWidget*>(p))) {
                shown.setTop(std::max(shown.top(), area.top()));
                shown.setBottom(std::min(shown.bottom(), area.bottom()));
            }
            if (scroller->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
                shown.setLeft(std::max(shown.left(), area.left()));
                shown.setRight(std::min(shown.right(), area.right()));
            }
            if (shown.isEmpty()) return {};  // scrolled out of sight
        }
        if (!area.contains(shown)) {
            return QStringLiteral("%1 %2 at %3 lies outside %4 at %5")
                .arg(isControl(w) ? QStringLiteral("control") : QStringLiteral("label"), describe(w),
                     rectText(own), describe(p), rectText(area));
        }
    }
    return {};
}

// The texts a delegate paints on the rows in sight, each measured against its rectangle and
// its row, as a label is against its own rectangle and its parent.
void paintedTextFaults(const QAbstractItemView* view, const QWidget* root, QStringList& out) {
    const auto* texts = dynamic_cast<const ui::PaintedTexts*>(view->itemDelegate());
    const QAbstractItemModel* model = view->model();
    if (!texts || !model) return;
    const QWidget* viewport = view->viewport();
    const QPoint offset = viewport->mapTo(root, QPoint(0, 0));
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, 0, view->rootIndex());
        QStyleOptionViewItem option;
        option.rect = view->visualRect(index);
        if (option.rect.top() > viewport->height()) break;
        if (!option.rect.intersects(viewport->rect())) continue;
        for (const ui::PaintedTexts::Text& text : texts->paintedTexts(option, index)) {
            const QString where = QStringLiteral("painted text '%1' \"%2\" of row %3 in %4 at %5")
                                      .arg(text.name, text.text.simplified().left(40))
                                      .arg(row)
                                      .arg(describe(view), rectText(text.given.translated(offset)));
            if (text.needed.width() > text.given.width() + kSlack ||
                text.needed.height() > text.given.height() + kSlack) {
                out.append(QStringLiteral("%1 does not show whole: it needs %2x%3")
                               .arg(where)
                               .arg(text.needed.width())
                               .arg(text.needed.height()));
            }
            if (!option.rect.contains(text.given)) {
                out.append(QStringLiteral("%1 lies outside its row at %2")
                               .arg(where, rectText(option.rect.translated(offset))));
            }
        }
    }
}

}  // namespace

QStringList LayoutCheck::findings(const QWidget* root) {
    QStringList out;
    if (!root) return out;
    QList<const QWidget*> widgets{root};
    for (const QWidget* child : root->findChildren<QWidget*>()) widgets.append(child);
    for (const QWidget* w : widgets) {
        if (w != root && (!w->isVisibleTo(root) || w->isWindow())) continue;
        const QLabel* label = textLabel(w);
        if ((!label && !isControl(w)) || isScrollerPart(w)) continue;
        const QRect inRoot(w->mapTo(root, QPoint(0, 0)), w->size());
        if (const auto* view = qobject_cast<const QAbstractItemView*>(w)) {
            paintedTextFaults(view, root, out);
        }
        if (label) {
            if (QString fault = textFault(label, inRoot); !fault.isEmpty()) out.append(fault);
        }
        // Nothing of an empty widget shows or takes a tap.
        if (w == root || w->size().isEmpty()) continue;
        if (QString fault = boundsFault(w, root); !fault.isEmpty()) out.append(fault);
    }
    return out;
}
