#pragma once

#include "platform/ui/ItemRenderer.h"

namespace ui {
class PillButton;
}

// A camera picker row: one button showing the row's buttonName. A tap anywhere on the row
// reports rendererButtonClick with selectedCamInfo {camNumber}.
class CameraListItemInfo : public ui::ItemRenderer {
    Q_OBJECT
public:
    static inline const QString RENDERER_BUTTON_CLICK = QStringLiteral("rendererButtonClick");

    explicit CameraListItemInfo(QWidget* parent = nullptr);

    ui::PillButton* button() const { return button_; }

protected:
    void dataChanged() override;

private:
    ui::PillButton* button_;
};
