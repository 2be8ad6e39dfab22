/*
 * Draws a dialog frame and lays out its title, close button and body panel. A resize or a new
 * panel bottom leads to layOut, which recomputes the geometry from the current size and then emits
 * laidOut, so that listeners can place their content by panelGeometry. The frame itself is painted
 * here, while the panel is a child widget that paints its own rounded surface on top.
 */
#include "room/view/popup/DialogBase.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "platform/ui/Scale.h"
#include "room/view/RoomStyle.h"
#include "shared/view/Widgets.h"
#include "room/view/kit/ImageButton.h"

namespace room {

namespace {

using ui::Scale;

// The body panel: a raised, rounded surface.
class Panel : public QWidget {
public:
    explicit Panel(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(RoomStyle::SURFACE_RAISED));
        const qreal r = Scale::px(RoomStyle::DIALOG_PANEL_RADIUS);
        p.drawRoundedRect(rect(), r, r);
    }
};

}  // namespace

DialogBase::DialogBase(ImageButton* closeButton, const ui::ImageSource& closeImage, QWidget* parent)
    : QWidget(parent),
      rect_(new Panel(this)),
      titleLabel_(new QLabel(this)),
      closeGroup_(new QWidget(this)),
      closeBtn_(closeButton),
      panelBottom_(RoomStyle::DIALOG_PANEL_BOTTOM) {
    rect_->setObjectName(QStringLiteral("rect"));
    titleLabel_->setObjectName(QStringLiteral("title_label"));
    titleLabel_->setTextFormat(Qt::PlainText);
    titleLabel_->setAlignment(Qt::AlignCenter);
    shared::Widgets::styleText(titleLabel_, RoomStyle::TEXT_TITLE, RoomStyle::TEXT, true);
    // The caller's button is moved into closeGroup_, which now owns it and sets its place in the
    // title bar.
    closeBtn_->setParent(closeGroup_);
    closeBtn_->setObjectName(QStringLiteral("close_btn"));
    closeBtn_->setSource(closeImage);
    connect(closeBtn_, &ImageButton::clicked, this, &DialogBase::clickClose);
}

void DialogBase::setTitle(const QString& title) { titleLabel_->setText(title); }

QString DialogBase::title() const { return titleLabel_->text(); }

void DialogBase::setPanelBottom(int units) {
    panelBottom_ = units;
    // No resize event follows from a new bottom value, so the layout is redone directly.
    layOut();
}

QRect DialogBase::panelGeometry() const { return rect_->geometry(); }

void DialogBase::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void DialogBase::layOut() {
    const int margin = Scale::px(RoomStyle::DIALOG_MARGIN);
    const int titleH = Scale::px(RoomStyle::DIALOG_TITLE_HEIGHT);
    const int gap = Scale::px(RoomStyle::DIALOG_GAP);
    const QSize closeSize = closeBtn_->size();
    // The space above the button is reused as its distance from the right edge: a 48 px button in
    // an 80 px bar gets 16 above, and in a width of 600 it stands at x = 600 - 48 - 16 = 536.
    closeGroup_->setGeometry(width() - closeSize.width() - (titleH - closeSize.height()) / 2,
                             (titleH - closeSize.height()) / 2, closeSize.width(), closeSize.height());
    closeBtn_->move(0, 0);
    // The same inset is taken on both sides, though the button is only on the right, so the title
    // stays centred on the dialog and clear of the button.
    const int titleInset = closeSize.width() + margin;
    titleLabel_->setGeometry(titleInset, 0, std::max(0, width() - 2 * titleInset), titleH);
    const int top = titleH + gap;
    // panelBottom_ is a distance up from the lower edge, in layout units: 100 px in a height of
    // 400 puts the panel's end at 300.
    const int bottom = height() - Scale::px(panelBottom_);
    // A dialog too small for its margins gets an empty panel instead of a negative size.
    rect_->setGeometry(margin, top, std::max(0, width() - 2 * margin), std::max(0, bottom - top));
    // Emitted last, so that a listener reads the finished geometry.
    emit laidOut();
}

// Background, the title bar and its two lines: one under the bar, one along the bottom.
void DialogBase::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal radius = Scale::px(RoomStyle::DIALOG_RADIUS);
    const int titleH = Scale::px(RoomStyle::DIALOG_TITLE_HEIGHT);
    // At least one pixel, or the lines would vanish at small scales.
    const int line = std::max(1, Scale::px(RoomStyle::DIALOG_LINE_WIDTH));
    QPainterPath frame;
    frame.addRoundedRect(rect(), radius, radius);
    p.fillPath(frame, QColor(RoomStyle::SURFACE));
    p.save();
    // The bar and lines are plain rectangles; the clip keeps them from filling the rounded
    // corners.
    p.setClipPath(frame);
    p.fillRect(QRect(0, 0, width(), titleH), QColor(RoomStyle::ACCENT_DEEP));
    p.fillRect(QRect(0, titleH, width(), line), QColor(RoomStyle::LINE));
    p.fillRect(QRect(0, height() - line, width(), line), QColor(RoomStyle::LINE));
    p.restore();
}

}  // namespace room
