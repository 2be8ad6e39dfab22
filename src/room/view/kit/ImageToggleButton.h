#pragma once

#include "room/view/kit/CustomImageSkin.h"
#include "room/view/kit/ImageControl.h"

namespace room {

// The two-state image toggle. A tap flips `selected` at the release (only a release over the
// toggle), before clicked() is emitted, so click listeners read the new state. An unselected
// toggle shows its over and down pictures at 40 % opacity; a selected one gives no press
// feedback. The whole rectangle takes touches, also where the picture is transparent.
class ImageToggleButton : public ImageControl {
    Q_OBJECT
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged)
public:
    explicit ImageToggleButton(QWidget* parent = nullptr);

    bool isSelected() const { return isSelected_; }
    // Shows the selected or up picture at once, enabled or not; the same value does nothing.
    void setSelected(bool selected);

    // Each asks for a layout pass, which shows the settled picture.
    void setSourceUp(const ui::ImageSource& source);
    void setSourceOver(const ui::ImageSource& source);
    void setSourceDown(const ui::ImageSource& source);
    void setSourceDisable(const ui::ImageSource& source);
    void setSourceSelected(const ui::ImageSource& source);
    const ui::ImageSource& sourceUp() const { return upImg_; }
    const ui::ImageSource& sourceOver() const { return overImg_; }
    const ui::ImageSource& sourceDown() const { return downImg_; }
    const ui::ImageSource& sourceDisable() const { return disableImg_; }
    const ui::ImageSource& sourceSelected() const { return selectedImg_; }

    const CustomImageSkin& skin() const { return skin_; }

signals:
    void selectedChanged(bool selected);

protected:
    virtual void mouseOverHandler();
    virtual void mouseDownHandler();
    virtual void mouseUpHandler();
    virtual void mouseOutHandler();

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateImage(const QString& state);
    void invalidateLayout();
    void applySettledPicture();

    CustomImageSkin skin_;
    ui::ImageSource upImg_;
    ui::ImageSource overImg_;
    ui::ImageSource downImg_;
    ui::ImageSource disableImg_;
    ui::ImageSource selectedImg_;
    bool isSelected_ = false;
    bool layoutPending_ = false;
};

}  // namespace room
