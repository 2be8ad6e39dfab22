/*
 * Shows camera rows in a list widget and keeps the same rows, in the same order, as data, so a
 * list position serves as an index into both. Changes made by code set a flag that silences
 * itemChange, which leaves the signal to the user's choices. The height is refitted after the rows
 * change.
 */
#include "room/view/RoomCameraList.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "platform/ui/Scale.h"
#include "room/view/RoomCameraListItemRenderer.h"
#include "room/view/RoomStyle.h"

namespace room {

RoomCameraList::RoomCameraList(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent)
    : RoomGroup(core, std::move(makeMediator), parent), list_(new QListWidget(this)) {
    list_->setObjectName(QStringLiteral("cam_list_rows"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A list taking the focus would put its caret on the first row by itself.
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setItemDelegate(new RoomCameraListItemRenderer(list_));
    list_->setStyleSheet(QStringLiteral("QListWidget { border: 1px solid %1; background: %2; }")
                             .arg(RoomStyle::CAMERA_LIST_BORDER, RoomStyle::CAMERA_ROW_FILL));
    QFont font = list_->font();
    font.setPixelSize(ui::Scale::px(RoomStyle::CAMERA_LIST_FONT_SIZE));
    list_->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);
    setFixedWidth(ui::Scale::px(RoomStyle::CAMERA_LIST_WIDTH));
    // The list reports code's changes and the user's alike, so the flag tells them apart.
    connect(list_, &QListWidget::currentRowChanged, this, [this] {
        if (!settingSelection_) emit itemChange();
    });
    fitHeight();
}

void RoomCameraList::setRows(const QList<RoomCameraListRow>& rows) {
    // Clearing and filling the list may move the current row, so the flag stays up until the
    // selection is reset.
    settingSelection_ = true;
    rows_ = rows;
    list_->clear();
    for (const RoomCameraListRow& row : rows) {
        list_->addItem(row.label);
    }
    list_->setCurrentRow(-1);
    settingSelection_ = false;
    fitHeight();
}

int RoomCameraList::rowCount() const {
    return int(rows_.size());
}

void RoomCameraList::setSelectedPosition(int position) {
    settingSelection_ = true;
    // With three rows, positions 0 to 2 select a row; 3 or -1 clears the selection.
    if (position >= 0 && position < rowCount()) {
        list_->setCurrentRow(position);
    } else {
        list_->setCurrentRow(-1);
    }
    settingSelection_ = false;
}

int RoomCameraList::selectedPosition() const {
    return list_->currentRow();
}

RoomCameraListRow RoomCameraList::selectedRow() const {
    const int position = selectedPosition();
    // The index -2 marks no selection, because -1 already stands for the camera-off row.
    return position < 0 ? RoomCameraListRow{QString(), -2} : rows_.at(position);
}

// The list is as tall as its rows, so the balloon around it can follow.
void RoomCameraList::fitHeight() {
    // The frame is counted at top and bottom: three rows of 40 pixels with a frame of 1 give 122.
    // With no rows only the frame remains.
    const int frame = 2 * list_->frameWidth();
    list_->setFixedHeight(rowCount() * ui::Scale::px(RoomStyle::CAMERA_ROW_HEIGHT) + frame);
    setFixedHeight(list_->height());
}

}  // namespace room
