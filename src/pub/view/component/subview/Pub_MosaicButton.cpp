/*
 * Stacks two image buttons of one size, one for each mosaic state, and shows one at a time. A tap
 * on either raises viewClick and changes nothing here; the picture changes when updateButtonImg is
 * called with the new state.
 */
#include "pub/view/component/subview/Pub_MosaicButton.h"

#include "platform/ui/Scale.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/component/popup/Pub_MosaicLevelSlider.h"
#include "pub/view/component/subview/Pub_ImageButton.h"
#include "pub/view/mediator/Pub_MosaicButtonMediator.h"
#include "room/view/RoomImages.h"

Pub_MosaicButton::Pub_MosaicButton(QWidget* parent)
    : RoomGroup(
          Pub_ApplicationFacade::getInstance(),
          [](RoomGroup* group) {
              return std::make_shared<Pub_MosaicButtonMediator>(
                  static_cast<Pub_MosaicButton*>(group));
          },
          parent),
      noMosaic_(new Pub_ImageButton(this)),
      useMosaic_(new Pub_ImageButton(this)) {
    setObjectName(QStringLiteral("mosaic_button"));
    noMosaic_->setObjectName(QStringLiteral("no_mosaic"));
    useMosaic_->setObjectName(QStringLiteral("use_mosaic"));
    const double side = Pub_Style::MOSAIC_BUTTON_SIZE;
    for (auto* picture : {noMosaic_, useMosaic_}) {
        picture->setImageSize({side, side});
        // Both pictures share one signal, so a listener need not know which of them was tapped.
        connect(picture, &Pub_ImageButton::clicked, this, &Pub_MosaicButton::viewClick);
    }
    noMosaic_->setSource(RoomImages::pub(QStringLiteral("no_mosaic")));
    useMosaic_->setSource(RoomImages::pub(QStringLiteral("use_mosaic")));
    setFixedSize(ui::Scale::size(side, side));
    // Starts with the mosaic off; without this call both pictures would show on top of each other.
    updateButtonImg(false);
    // Stays hidden until it is shown from outside this class.
    hide();
}

// The two visibilities are always opposite: true shows use_mosaic and hides no_mosaic.
void Pub_MosaicButton::updateButtonImg(bool mosaicOn) {
    noMosaic_->setVisible(!mosaicOn);
    useMosaic_->setVisible(mosaicOn);
}
