#pragma once

#include <QList>

#include "room/view/RoomCameraListRow.h"
#include "room/view/RoomGroup.h"

class QListWidget;

namespace room {

// The camera list of a camera balloon: one single-selection column of rows. Rows and the
// selection set here raise nothing; only the user's choice of another row raises itemChange.
class RoomCameraList : public RoomGroup {
    Q_OBJECT
public:
    RoomCameraList(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent = nullptr);

    void setRows(const QList<RoomCameraListRow>& rows);
    int rowCount() const;
    // The position of the selected row (the list's caret), -1 for none; setting a position no row has clears it.
    void setSelectedPosition(int position);
    int selectedPosition() const;
    // The selected row; a row with index -2 when none is selected.
    RoomCameraListRow selectedRow() const;
    QListWidget* listWidget() const { return list_; }

signals:
    void itemChange();

private:
    void fitHeight();

    QListWidget* list_;
    QList<RoomCameraListRow> rows_;
    bool settingSelection_ = false;
};

}  // namespace room
