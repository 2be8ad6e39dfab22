/*
 * Shows one camera as a button and reports a tap with that camera's number. The caption is set in
 * dataChanged(), while the number is read from the row's data at the moment of the tap.
 */
#include "app/view/component/subview/CameraListItemInfo.h"

#include <QVBoxLayout>

#include "app/view/AppLook.h"
#include "app/view/AppStyle.h"
#include "platform/ui/PillButton.h"
#include "platform/ui/Scale.h"

CameraListItemInfo::CameraListItemInfo(QWidget* parent)
    : ItemRenderer(parent),
      button_(AppLook::button(QStringLiteral("camera_select_button"), QString(), this,
                              AppLook::Kind::Secondary)) {
    setObjectName(QStringLiteral("CameraListItemInfo"));
    button_->setMinimumHeight(ui::Scale::px(AppStyle::CAMERA_ROW_HEIGHT));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, ui::Scale::px(4), 0, ui::Scale::px(4));
    layout->addWidget(button_);
    connect(button_, &QPushButton::clicked, this, [this] {
        // Reading data() this late means that a row given another camera reports the new one.
        emit rendererEvent(
            RENDERER_BUTTON_CLICK,
            {{QStringLiteral("selectedCamInfo"),
              QVariantMap{{QStringLiteral("camNumber"), data().value(QStringLiteral("camNumber"))}}}});
    });
}

void CameraListItemInfo::dataChanged() {
    // A record without buttonName gives an empty caption.
    button_->setText(data().value(QStringLiteral("buttonName")).toString());
}
