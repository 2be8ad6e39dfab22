/*
 * Asks for the camera info once the list exists, turns the answer into rows, keeps them in
 * camList_ and marks the current one. A pick by the user goes out as the row's index, not its
 * position, which is how the last row can stand for -1.
 */
#include "room/view/mediator/RoomCameraListMediator.h"

#include "room/constant/RoomAppConst.h"
#include "room/view/RoomCameraList.h"

namespace room {

RoomCameraListMediator::RoomCameraListMediator(QString name, RoomCameraList* list,
                                               bool withCameraOffRow)
    : RoomGroupMediator(std::move(name), list), withCameraOffRow_(withCameraOffRow) {
    connect(list, &RoomCameraList::itemChange, this, &RoomCameraListMediator::onItemChange);
}

RoomCameraList* RoomCameraListMediator::list() const {
    // A null group() stays null through the cast, so callers test the result.
    return static_cast<RoomCameraList*>(group());
}

QStringList RoomCameraListMediator::listNotificationInterests() const {
    return {RoomAppConst::CONTROLLER_SUCCESS_GET_CAMERA_INFO};
}

void RoomCameraListMediator::handleNotification(const mvc::Notification& notification) {
    if (notification.getName() == RoomAppConst::CONTROLLER_SUCCESS_GET_CAMERA_INFO) {
        fill(notification.getBody());
    }
}

void RoomCameraListMediator::groupCreated() {
    sendNotification(RoomAppConst::VIEW_GET_CAMERA_INFO);
}

QString RoomCameraListMediator::rowLabel(int position, const QString& cameraName) {
    // Positions count from 0 and labels from 1: position 0 is labelled as camera 1. The name is
    // inserted last, so a percent sequence inside it is left alone.
    return QStringLiteral("カメラ%1:%2").arg(position + 1).arg(cameraName);
}

void RoomCameraListMediator::fill(const QVariantMap& cameraInfo) {
    RoomCameraList* view = list();
    if (!view) return;
    QList<RoomCameraListRow> rows;
    const QStringList names = cameraInfo.value(QStringLiteral("cam_list")).toStringList();
    for (int i = 0; i < names.size(); ++i) {
        rows.append({rowLabel(i, names.at(i)), i});
    }
    // Has to stay the last row, because positionToSelect() takes the last position for it.
    if (withCameraOffRow_) rows.append({CAMERA_OFF_LABEL, CAMERA_OFF_INDEX});
    camList_ = rows;
    view->setRows(camList_);
    view->setSelectedPosition(positionToSelect(cameraInfo.value(QStringLiteral("cam_index"))));
}

// The viewer's "no camera" (-1 or nothing) is its camera-off row; the performer's has no row.
int RoomCameraListMediator::positionToSelect(const QVariant& camIndex) const {
    bool known = false;
    const int index = camIndex.toInt(&known);
    // With two cameras and the off row the size is 3, so -1 or a missing value selects position 2.
    // This reads camList_, which fill() must have stored before.
    if (withCameraOffRow_ && (!known || index == CAMERA_OFF_INDEX)) return int(camList_.size()) - 1;
    return known ? index : -1;
}

void RoomCameraListMediator::onItemChange() {
    const RoomCameraList* view = list();
    if (!view || view->selectedPosition() < 0) return;
    sendNotification(RoomAppConst::VIEW_CHANGE_SELECTED_CAMERA,
                     QVariantMap{{QStringLiteral("cam_index"), view->selectedRow().index}});
}

}  // namespace room
