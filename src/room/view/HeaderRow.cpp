/*
 * Lays out a header as a left group, a stretching middle and a right group.
 */
#include "room/view/HeaderRow.h"

#include <QHBoxLayout>

#include "platform/ui/Scale.h"
#include "room/view/RoomStyle.h"
#include "room/view/kit/ImageControl.h"

namespace room {

void HeaderRow::arrange(QWidget* header, const QList<QWidget*>& start, QWidget* middle,
                        const QList<QWidget*>& end) {
    // The header must not have a layout yet, as Qt does not install a second one.
    auto* row = new QHBoxLayout(header);
    const int margin = ui::Scale::px(RoomStyle::DIALOG_GAP);
    row->setContentsMargins(margin, 0, margin, 0);
    row->setSpacing(margin);
    for (QWidget* widget : start) {
        row->addWidget(widget, 0, Qt::AlignVCenter);
    }
    if (middle) {
        // Centred in the space left over, not in the header: unequal groups at the two sides shift
        // it.
        row->addWidget(middle, 1, Qt::AlignCenter);
    } else {
        row->addStretch(1);
    }
    for (QWidget* widget : end) {
        row->addWidget(widget, 0, Qt::AlignVCenter);
    }
}

QWidget* HeaderRow::fit(QWidget* button) {
    // Other widgets, and null, fail the cast and come back unchanged.
    if (auto* control = qobject_cast<ImageControl*>(button)) {
        control->setImageSize(
            QSizeF(RoomStyle::HEADER_BUTTON_SIZE, RoomStyle::HEADER_BUTTON_SIZE));
    }
    return button;
}

}  // namespace room
