#pragma once

#include <QBitmap>
#include <memory>

#include "room/view/kit/CustomImageSkin.h"
#include "room/view/kit/ImageControl.h"

namespace room {

// The push image button. Most users set only source, the one picture of every state: while
// pressed the button shows it at 40 % opacity, while disabled at 50 %. It takes touches
// wherever its picture is not wholly transparent. Connect to clicked() (from ui::PointerArea) for the tap.
//
//   auto* close = new Pub_ImageButton(frame);
//   close->setSource(RoomImages::pub("close_btn"));
//   connect(close, &Pub_ImageButton::clicked, ...);
class ImageButton : public ImageControl {
    Q_OBJECT
public:
    // Writing source sets the up, down and disable pictures alike and shows it at once.
    void setSource(const ui::ImageSource& source);
    const ui::ImageSource& source() const { return shownSource(); }
    // Take effect at the next press or the next change of enabled.
    void setSourceDown(const ui::ImageSource& source) { downImg_ = source; }
    const ui::ImageSource& sourceDown() const { return downImg_; }
    void setSourceDisable(const ui::ImageSource& source) { disableImg_ = source; }
    const ui::ImageSource& sourceDisable() const { return disableImg_; }

    const CustomImageSkin& skin() const { return *skin_; }

protected:
    ImageButton(std::unique_ptr<CustomImageSkin> skin, QWidget* parent);

    virtual void mouseDownHandler();
    virtual void mouseUpHandler();
    virtual void mouseOutHandler();
    virtual void clickHandler();

    // A background set as a property changes what the skin paints, and so the mask.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void pictureChanged() override;

private:
    // The pixels of picture whose alpha is above zero.
    static QBitmap paintedRegion(const QImage& picture);
    void updateImage(const QString& state);
    void followSkin();

    std::unique_ptr<CustomImageSkin> skin_;
    ui::ImageSource upImg_;
    ui::ImageSource downImg_;
    ui::ImageSource disableImg_;
};

}  // namespace room
