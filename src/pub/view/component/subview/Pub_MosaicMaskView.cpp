/*
 * Paints one mask picture as repeating tiles at a stored opacity; setting the alpha only schedules
 * a repaint, and the paint handler reads it later. The view starts hidden with alpha 0, so it must
 * be both shown and given a higher alpha before anything appears.
 */
#include "pub/view/component/subview/Pub_MosaicMaskView.h"

#include <QPainter>
#include <algorithm>

#include "platform/ui/Scale.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/mediator/Pub_MosaicMaskViewMediator.h"
#include "room/view/RoomImages.h"

Pub_MosaicMaskView::Pub_MosaicMaskView(QWidget* parent)
    : RoomGroup(
          Pub_ApplicationFacade::getInstance(),
          [](RoomGroup* group) {
              return std::make_shared<Pub_MosaicMaskViewMediator>(
                  static_cast<Pub_MosaicMaskView*>(group));
          },
          parent) {
    setObjectName(QStringLiteral("mosaic_mask"));
    // Clicks pass through to the widgets that the mask covers.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Pub_MosaicMaskView::setMaskAlpha(double alpha) {
    // Out-of-range levels are clamped: 1.4 becomes 1.0, and -0.2 becomes 0, which paints nothing.
    alpha_ = std::clamp(alpha, 0.0, 1.0);
    update();
}

void Pub_MosaicMaskView::paintEvent(QPaintEvent*) {
    if (alpha_ <= 0) return;
    const int tile = ui::Scale::px(Pub_Style::MOSAIC_TILE_SIZE);
    QPainter painter(this);
    painter.setOpacity(alpha_);
    painter.drawTiledPixmap(rect(),
                            RoomImages::pub(QStringLiteral("mosaic_mask")).pixmap({tile, tile}));
}
