#pragma once

#include <QPointer>

#include "pub/view/component/popup/Pub_MosaicLevelSlider.h"
#include "room/view/RoomGroup.h"

class Pub_ImageButton;

// Switches the mosaic over the partner's video: two pictures in one place, `no_mosaic` while
// the mosaic is off and `use_mosaic` while it is on; a tap on either is the button's click.
class Pub_MosaicButton : public room::RoomGroup {
    Q_OBJECT
public:
    static inline const QString VIEW_CLICK = QStringLiteral("view_click");

    explicit Pub_MosaicButton(QWidget* parent = nullptr);

    void updateButtonImg(bool mosaicOn);
    Pub_ImageButton* noMosaic() const { return noMosaic_; }
    Pub_ImageButton* useMosaic() const { return useMosaic_; }

    // The level slider while one is on screen.
    Pub_MosaicLevelSlider* slider() const { return slider_; }
    void setSlider(Pub_MosaicLevelSlider* slider) { slider_ = slider; }

signals:
    void viewClick();

private:
    Pub_ImageButton* noMosaic_;
    Pub_ImageButton* useMosaic_;
    QPointer<Pub_MosaicLevelSlider> slider_;
};
