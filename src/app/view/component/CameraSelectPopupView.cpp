/*
 * Lets the user pick a camera, with the rows supplied from outside. A record that is not empty
 * makes applyData emit setDataComplete, and setRows then fills and reveals the list. Clicks on
 * rows and buttons leave as signals; the popup itself switches no camera.
 */
#include "app/view/component/CameraSelectPopupView.h"

#include <QLabel>

#include "app/view/AppLook.h"
#include "app/view/AppStyle.h"
#include "app/view/component/subview/CameraListItemInfo.h"
#include "platform/ui/ListView.h"
#include "platform/ui/PillButton.h"
#include "platform/ui/Scale.h"

CameraSelectPopupView::CameraSelectPopupView(QWidget* parent)
    : AppPopupView(parent), cameraList_(new ui::ListView) {
    setObjectName(QStringLiteral("CameraSelectPopupView"));
    setPanelColor(AppStyle::SURFACE);
    setFixedWidth(ui::Scale::px(AppStyle::CAMERA_PICKER_WIDTH));
    title_->setObjectName(QStringLiteral("camera_select_menu_title"));
    title_->setText(QStringLiteral("カメラを選択"));
    // The title is fixed and the message unused: applyData here does not call applyTexts, so a
    // record changes neither.
    message_->hide();
    cameraList_->setObjectName(QStringLiteral("camera_list"));
    cameraList_->setItemRenderer([] { return new CameraListItemInfo; });
    // Stays hidden until setRows has rows to show and a height to give it.
    cameraList_->hide();
    auto* onOff = AppLook::button(QStringLiteral("camera_on_of"), QStringLiteral("カメラ ON/OFF"),
                                  this, AppLook::Kind::Primary);
    auto* close = AppLook::button(QStringLiteral("camera_select_menu_close"),
                                  QStringLiteral("閉じる"), this, AppLook::Kind::Secondary);
    // The list was created without a parent; joining the layout makes the popup its owner.
    layOut({close, onOff}, cameraList_);
    connect(onOff, &QPushButton::clicked, this, &CameraSelectPopupView::clickCameraOnOff);
    connect(close, &QPushButton::clicked, this, &AppPopupView::clickClose);
    // The list passes on events of its row renderers by name, so other names are ignored. A body
    // without selectedCamInfo yields an empty map.
    connect(cameraList_, &ui::ListView::rendererEvent, this,
            [this](const QString& name, const QVariantMap& body) {
                if (name == CameraListItemInfo::RENDERER_BUTTON_CLICK) {
                    emit rendererButtonClick(body.value(QStringLiteral("selectedCamInfo")).toMap());
                }
            });
}

void CameraSelectPopupView::applyData() {
    if (!data().isEmpty()) emit setDataComplete();
}

void CameraSelectPopupView::setRows(const QVariantList& rows) {
    cameraList_->setDataProvider(rows);
    // The 8 units are added before scaling. Three cameras give three times px(104), and an empty
    // list still keeps the height of one row.
    const int rowHeight = ui::Scale::px(AppStyle::CAMERA_ROW_HEIGHT + 8);
    cameraList_->setFixedHeight(rowHeight * qMax(1, static_cast<int>(rows.size())));
    cameraList_->show();
    // The width is fixed, so this fits the popup's height to the list's new one.
    adjustSize();
}
