/*
 * Turns the camera picker's signals into notifications. When the popup reports its data complete,
 * the camera names are read from that data and handed back to the view as rows, each carrying its
 * index as camNumber. A tapped row returns that number, which goes out in the change request, and
 * the close request follows. The navigator acts on the close request, because the popup is set up
 * here with Removal::Never.
 */
#include "app/view/mediator/CameraSelectPopupMediator.h"

#include "app/constant/AppConst.h"
#include "app/constant/CameraListBody.h"
#include "app/constant/MsgConst.h"
#include "app/view/component/CameraSelectPopupView.h"

CameraSelectPopupMediator::CameraSelectPopupMediator(CameraSelectPopupView* popup)
    : PopupViewMediator(NAME, popup, Removal::Never, Body::None) {
    connect(popup, &CameraSelectPopupView::setDataComplete, this,
            &CameraSelectPopupMediator::onSetDataComplete);
    connect(popup, &CameraSelectPopupView::rendererButtonClick, this,
            &CameraSelectPopupMediator::onRow);
    connect(popup, &CameraSelectPopupView::clickCameraOnOff, this,
            &CameraSelectPopupMediator::onCameraOnOff);
    connect(popup, &AppPopupView::clickClose, this, &CameraSelectPopupMediator::onClose);
}

CameraSelectPopupView* CameraSelectPopupMediator::view() const {
    // The constructor accepts only a CameraSelectPopupView, so the downcast holds; a null popup
    // stays null and callers must check for it.
    return static_cast<CameraSelectPopupView*>(popup());
}

QVariantList CameraSelectPopupMediator::rowsFor(const QStringList& cameraNames) {
    QVariantList rows;
    for (int i = 0; i < cameraNames.size(); ++i) {
        // The number in the label and camNumber are the same index, so the second name gives
        // camNumber 1 and a label containing 1. An empty name list gives no rows.
        rows.append(QVariantMap{
            {QStringLiteral("buttonName"), MsgConst::CAMERA_SELECT_PREFIX + QString::number(i) +
                                               MsgConst::CAMERA_SELECT_PREFIX_COLON +
                                               cameraNames.at(i)},
            {QStringLiteral("camNumber"), i}});
    }
    return rows;
}

void CameraSelectPopupMediator::onSetDataComplete() {
    if (!view()) return;
    view()->setRows(rowsFor(CameraListBody::names(view()->data())));
}

// The picker stays until the orchestrator acts on the close request.
void CameraSelectPopupMediator::onRow(const QVariantMap& selectedCamInfo) {
    // The close request can lead to this mediator being released while the handler is still
    // running, so a reference is held until it returns.
    const auto self = keepAlive();
    sendNotification(AppConst::VIEW_REQUEST_CHANGE_CAMERA,
                     {{QStringLiteral("camNumber"), selectedCamInfo.value(QStringLiteral("camNumber"))}});
    sendNotification(AppConst::VIEW_CLOSE_CAMERA_SELECT_VIEW);
}

void CameraSelectPopupMediator::onCameraOnOff() {
    const auto self = keepAlive();
    sendNotification(AppConst::VIEW_REQUEST_CHANGE_CAMERA_ON_OFF);
    sendNotification(AppConst::VIEW_CLOSE_CAMERA_SELECT_VIEW);
}

// Nothing is touched after this one notification, so no reference is held here, unlike in the two
// handlers above.
void CameraSelectPopupMediator::onClose() {
    sendNotification(AppConst::VIEW_CLOSE_CAMERA_SELECT_VIEW);
}
