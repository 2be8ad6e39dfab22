/*
 * Fills the shared video settings dialog with the performer's four rows, each a caption with its
 * own control. The partner's row starts hidden and is switched by showRotatePartnerArea, which
 * also has the dialog measured again.
 */
#include "pub/view/component/popup/Pub_VideoSettingDialog.h"

#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/component/popup/Pub_DialogBase.h"
#include "pub/view/component/subview/Pub_RefreshMyVideo.h"
#include "pub/view/component/subview/Pub_RotateMyVideoButton.h"
#include "pub/view/component/subview/Pub_RotatePartnerVideoButton.h"
#include "pub/view/component/subview/Pub_VideoDirectionSettingGroup.h"
#include "pub/view/mediator/Pub_VideoSettingDialogMediator.h"
#include "room/constant/RoomMsgConst.h"

Pub_VideoSettingDialog::Pub_VideoSettingDialog(QWidget* parent)
    : VideoSettingDialog(new Pub_DialogBase, parent) {
    addRow(QStringLiteral("rotate_my_area"), RoomMsgConst::ROTATE_MY_VIDEO,
           new Pub_RotateMyVideoButton);
    // The one row whose area is kept, because it is shown and hidden later.
    rotatePartnerArea_ = addRow(QStringLiteral("rotate_partner_area"),
                                RoomMsgConst::ROTATE_PARTNER_VIDEO, new Pub_RotatePartnerVideoButton);
    rotatePartnerArea_->setVisible(false);
    addRow(QStringLiteral("refresh_area"), RoomMsgConst::REFRESH_VIDEO, new Pub_RefreshMyVideo);
    addRow(QStringLiteral("direction_area"), RoomMsgConst::VIDEO_DIRECTION,
           new Pub_VideoDirectionSettingGroup);
}

void Pub_VideoSettingDialog::showRotatePartnerArea(bool show) {
    rotatePartnerArea_->setVisible(show);
    // Comes after the change of visibility, so that the new height counts the row as it now is.
    resizeView();
}

// The base class leaves this step to the role: the performer's facade and mediator are chosen
// here.
void Pub_VideoSettingDialog::registerMediator() {
    Pub_ApplicationFacade::getInstance()->registerMediator(
        std::make_shared<Pub_VideoSettingDialogMediator>(this));
}
