#pragma once

#include <QList>

#include "room/view/RoomCameraListRow.h"
#include "room/view/mediator/RoomGroupMediator.h"

namespace room {

class RoomCameraList;

// Fills a camera list from the camera info it asks for once created, marks the current camera
// and asks for a switch when the user picks another row. The viewer's list ends with a row
// that turns the own camera off, which is also the row of "no camera".
class RoomCameraListMediator : public RoomGroupMediator {
    Q_OBJECT
public:
    static inline const QString CAMERA_OFF_LABEL = QStringLiteral("カメラOFF");
    static constexpr int CAMERA_OFF_INDEX = -1;

    RoomCameraListMediator(QString name, RoomCameraList* list, bool withCameraOffRow);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

    const QList<RoomCameraListRow>& camList() const { return camList_; }
    static QString rowLabel(int position, const QString& cameraName);

protected:
    void groupCreated() override;

private:
    RoomCameraList* list() const;
    void fill(const QVariantMap& cameraInfo);
    int positionToSelect(const QVariant& camIndex) const;
    void onItemChange();

    bool withCameraOffRow_;
    QList<RoomCameraListRow> camList_;
};

}  // namespace room
