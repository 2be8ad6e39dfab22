/*
 * Shows, hides and turns the small camera preview as notifications arrive. Camera-on makes the
 * widget visible, attaches the camera and sends a rotation request, just as a tap does. The
 * success notification then applies the turn and passes its body on for a size adjustment.
 */
#include "app/view/mediator/SubVideoMediator.h"

#include "app/constant/AppConst.h"
#include "app/model/DevicePermissionProxy.h"
#include "app/view/component/subview/SubVideo.h"
#include "platform/media/Camera.h"

using C = AppConst;

SubVideoMediator::SubVideoMediator(SubVideo* widget) : VideoClipMediator(NAME, widget) {
    connect(widget, &SubVideo::clickSubVideo, this, &SubVideoMediator::onClick);
}

QStringList SubVideoMediator::listNotificationInterests() const {
    return {C::MODEL_SUCCESS_CAM_ON, C::MODEL_SUCCESS_CAM_OFF,
            C::MODEL_SUCCESS_REQUEST_CHANGE_CAMERA_ROTATION};
}

void SubVideoMediator::handleNotification(const mvc::Notification& notification) {
    if (!widget()) return;
    const QString& name = notification.getName();
    if (name == C::MODEL_SUCCESS_CAM_ON) {
        showSubVideo(notification.getBody());
    } else if (name == C::MODEL_SUCCESS_CAM_OFF) {
        widget()->hide();
    } else if (name == C::MODEL_SUCCESS_REQUEST_CHANGE_CAMERA_ROTATION) {
        changeSubVideoRotation(notification.value(QStringLiteral("rotation")).toInt());
        sendNotification(C::VIEW_ADJUST_CAMERA_SIZE, notification.getBody());
    }
}

// Steps through 0, 90, 180, -90 and back to 0. A quarter turn left is written -90, so 270 is not a
// known step and gives 0, like other unlisted values.
int SubVideoMediator::nextRotation(double current) {
    if (current == 0) return 90;
    if (current == 90) return 180;
    if (current == 180) return -90;
    return 0;
}

void SubVideoMediator::showSubVideo(const QVariantMap& record) {
    widget()->show();
    const bool granted = DevicePermissionProxy::isCamPermissionGranted();
    widget()->clearSurface();
    fitSurfaceToWidget();
    // Without the permission the widget still appears, with a cleared surface, and the rotation
    // request below still goes out.
    if (granted) {
        widget()->attachCamera(
            qobject_cast<media::Camera*>(record.value(QStringLiteral("cam")).value<QObject*>()));
    }
    applyMirror(record.value(QStringLiteral("current_cam_number"), -1).toInt());
    QVariantMap request;
    // With no stored turn the request stays empty, which keeps "none given" distinct from a turn
    // of 0.
    if (record.contains(QStringLiteral("cam_rotation")))
        request.insert(QStringLiteral("rotation"), record.value(QStringLiteral("cam_rotation")));
    sendNotification(C::VIEW_REQUEST_CHANGE_CAMERA_ROTATION, request);
}

void SubVideoMediator::changeSubVideoRotation(int r) { changeRotation(r); }

// Nothing turns before the answer, so a second tap asks for the same turn again.
void SubVideoMediator::onClick() {
    sendNotification(C::VIEW_REQUEST_CHANGE_CAMERA_ROTATION,
                     {{QStringLiteral("rotation"), nextRotation(widget()->clipRotationRead())}});
}
