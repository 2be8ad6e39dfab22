/*
 * Draws a level meter in two layers: the background in full, then the level picture clipped to the
 * mask's rectangle. setMaskPercent stores the level, and placeMask turns it into a width, again
 * after each resize.
 */
#include "pub/view/component/subview/Pub_MicActivityLevelView.h"

#include <QPainter>
#include <algorithm>

#include "platform/ui/Scale.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/mediator/Pub_MicActivityLevelViewMediator.h"
#include "room/view/RoomImages.h"

Pub_MicActivityLevelView::Pub_MicActivityLevelView(QWidget* parent)
    : RoomGroup(
          Pub_ApplicationFacade::getInstance(),
          [](RoomGroup* group) {
              return std::make_shared<Pub_MicActivityLevelViewMediator>(
                  static_cast<Pub_MicActivityLevelView*>(group));
          },
          parent),
      mask_(new QWidget(this)) {
    setObjectName(QStringLiteral("Pub_MicActivityLevelView"));
    mask_->setObjectName(QStringLiteral("mic_level_mask"));
    // The mask lies over the meter as a child widget and would otherwise take the mouse presses
    // there.
    mask_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(ui::Scale::size(Pub_Style::MIC_METER_WIDTH, Pub_Style::MIC_METER_HEIGHT));
    // Needs the fixed size set above, since the mask is measured from the widget's width.
    placeMask();
}

void Pub_MicActivityLevelView::setMaskPercent(int percent) {
    // Levels outside the range are cut: 130 becomes 100 and -5 becomes 0.
    maskPercent_ = std::clamp(percent, 0, 100);
    placeMask();
    update();
}

void Pub_MicActivityLevelView::placeMask() {
    // Multiplies before dividing, as these are integers: 200 * 35 / 100 is 70, while 35 / 100
    // alone would be 0.
    mask_->setGeometry(0, 0, width() * maskPercent_ / 100, height());
}

void Pub_MicActivityLevelView::resizeEvent(QResizeEvent* event) {
    RoomGroup::resizeEvent(event);
    placeMask();
}

void Pub_MicActivityLevelView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, RoomImages::pub(QStringLiteral("mic_vol_mater_bg")).pixmap(size()));
    // Set after the background is drawn, so that the clip cuts the level picture alone.
    painter.setClipRect(mask_->geometry());
    painter.drawPixmap(0, 0, RoomImages::pub(QStringLiteral("mic_vol_mater")).pixmap(size()));
}
