#pragma once

#include <QList>

class QWidget;

namespace room {

// The row of a header bar: its controls at the start and at the end, a caption or spacer
// between, all centred in the bar's height.
class HeaderRow {
public:
    static void arrange(QWidget* header, const QList<QWidget*>& start, QWidget* middle,
                        const QList<QWidget*>& end);
    // A header's button, drawn smaller than in the icon bar so it fits the header's height.
    static QWidget* fit(QWidget* button);
};

}  // namespace room
