#pragma once

#include "app/view/component/AppPopupView.h"

namespace ui {
class ListView;
}

// The camera picker: one row per camera, a camera on/off button and a close button.
class CameraSelectPopupView : public AppPopupView {
    Q_OBJECT
public:
    explicit CameraSelectPopupView(QWidget* parent = nullptr);

    ui::ListView* cameraList() const { return cameraList_; }
    void setRows(const QVariantList& rows);

signals:
    void setDataComplete();
    void clickCameraOnOff();
    void rendererButtonClick(const QVariantMap& selectedCamInfo);

protected:
    void applyData() override;

private:
    ui::ListView* cameraList_;
};
