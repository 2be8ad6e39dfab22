/*
 * Paints a picture at any widget size while its four corners keep theirs.
 */
#include "room/view/BalloonBG.h"

#include <QPainter>
#include <qdrawutil.h>

#include "platform/ui/Scale.h"

namespace room {

namespace {
// The picture's corner, in layout units, that keeps its size.
constexpr int kCorner = 32;
}  // namespace

BalloonBG::BalloonBG(const ui::ImageSource& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {
    setObjectName(QStringLiteral("BalloonBG"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BalloonBG::paintEvent(QPaintEvent*) {
    const int corner = std::max(1, ui::Scale::px(kCorner));
    // Rendered at the first paint and reused for every later size. The picture is three corners
    // square, so a corner of 32 gives 96 by 96, with a middle third left to stretch.
    if (rendered_.isNull()) {
        rendered_ = picture_.pixmap(QSize(corner * 3, corner * 3));
    }
    QPainter painter(this);
    const QMargins margins(corner, corner, corner, corner);
    qDrawBorderPixmap(&painter, rect(), margins, rendered_);
}

}  // namespace room
