/*
 * Shows the partner's stream and follows the partner's camera reports. A successful play attaches
 * the stream, camera on and off show and hide the widget, and a rotation report mirrors and turns
 * the picture. A report that arrives before the widget is created waits in pending_ and is applied
 * by the next successful play, not by onCreateComplete.
 */
#include "app/view/mediator/MainVideoMediator.h"

#include "app/constant/AppConst.h"
#include "app/view/component/subview/MainVideo.h"
#include "platform/rtmp/NetStream.h"

using C = AppConst;

MainVideoMediator::MainVideoMediator(MainVideo* widget) : VideoClipMediator(NAME, widget) {}

QStringList MainVideoMediator::listNotificationInterests() const {
    return {C::MODEL_SUCCESS_PLAY, C::MODEL_GET_PARTNER_CAM_ON, C::MODEL_GET_PARTNER_CAM_OFF,
            C::MODEL_GET_PARTNER_CHANGE_CAMERA_ROTATION};
}

void MainVideoMediator::handleNotification(const mvc::Notification& notification) {
    if (!widget()) return;
    const QString& name = notification.getName();
    if (name == C::MODEL_SUCCESS_PLAY) {
        showMainVideo(notification.value(QStringLiteral("nsPlay")).value<QObject*>());
    } else if (name == C::MODEL_GET_PARTNER_CAM_ON) {
        widget()->show();
    } else if (name == C::MODEL_GET_PARTNER_CAM_OFF) {
        widget()->hide();
    } else if (name == C::MODEL_GET_PARTNER_CHANGE_CAMERA_ROTATION) {
        if (!isCreatComplete_) {
            // One record is kept, so a later early report replaces an earlier one. The widget is
            // not shown here; showMainVideo does that when the stream starts.
            pending_ = notification.getBody();
            return;
        }
        applyPartnerRotation(notification.getBody());
        widget()->show();
    }
}

void MainVideoMediator::onCreateComplete() {
    // The base class finishes its own setup before the flag lets rotation reports through
    // directly.
    VideoClipMediator::onCreateComplete();
    isCreatComplete_ = true;
}

void MainVideoMediator::showMainVideo(QObject* stream) {
    widget()->show();
    widget()->clearSurface();
    fitSurfaceToWidget();
    // The cast gives null when the body holds no NetStream, and that null is what attachStream
    // then receives.
    widget()->attachStream(qobject_cast<rtmp::NetStream*>(stream));
    // A waiting report takes the place of the default turn and is cleared so that a later play
    // does not apply it again. Without one, a picture that has already been turned keeps its turn
    // across a new play.
    if (!pending_.isEmpty()) {
        applyPartnerRotation(pending_);
        pending_.clear();
    } else if (!hasTurned()) {
        // A partner that has not announced its turn yet is shown unturned rather than with
        // only the quarter of its picture that lies past the widget's centre.
        changeMainVideoRotation(0);
    }
}

void MainVideoMediator::changeMainVideoRotation(int r) { changeRotation(r); }

// Only a partner of this build's own device type is mirrored by its camera.
void MainVideoMediator::applyPartnerRotation(const QVariantMap& record) {
    // Missing fields read as 0. The rotation is applied for partners of every device type, while
    // the mirror depends on this check.
    if (record.value(QStringLiteral("partner_device_type")).toInt() == C::DEVICE_TYPE_ANDROID) {
        applyMirror(record.value(QStringLiteral("cam_number")).toInt());
    }
    changeMainVideoRotation(record.value(QStringLiteral("rotation")).toInt());
}
