/*
 * Assembles the viewer's video settings from ready-made controls. Each row pairs a caption with a
 * control that attaches its own mediator, so registerMediator() adds only the one for the dialog
 * itself.
 */
#include "aud/view/component/popup/Aud_VideoSettingDialog.h"

#include "aud/Aud_ApplicationFacade.h"
#include "aud/view/component/popup/Aud_DialogBase.h"
#include "aud/view/component/subview/Aud_MyQualityButton.h"
#include "aud/view/component/subview/Aud_PartnerQualityButton.h"
#include "aud/view/component/subview/Aud_RefreshMyVideo.h"
#include "aud/view/component/subview/Aud_VideoDirectionSettingGroup.h"
#include "aud/view/mediator/Aud_VideoSettingDialogMediator.h"
#include "room/constant/RoomMsgConst.h"

Aud_VideoSettingDialog::Aud_VideoSettingDialog(QWidget* parent)
    : VideoSettingDialog(new Aud_DialogBase, parent) {
    // The controls are created without a parent and handed straight to addRow(); this class keeps
    // no pointer to them.
    addRow(QStringLiteral("my_quality_high"), RoomMsgConst::MY_QUALITY_HIGH, new Aud_MyQualityButton);
    addRow(QStringLiteral("partner_quality_high"), RoomMsgConst::PARTNER_QUALITY_HIGH,
           new Aud_PartnerQualityButton);
    addDivider(QStringLiteral("line_1st"));
    addRow(QStringLiteral("refresh_area"), RoomMsgConst::REFRESH_VIDEO, new Aud_RefreshMyVideo);
    addRow(QStringLiteral("direction_area"), RoomMsgConst::VIDEO_DIRECTION,
           new Aud_VideoDirectionSettingGroup);
}

void Aud_VideoSettingDialog::registerMediator() {
    Aud_ApplicationFacade::getInstance()->registerMediator(
        std::make_shared<Aud_VideoSettingDialogMediator>(this));
}
