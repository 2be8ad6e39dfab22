/*
 * Lays a word-wrapped rich-text label over a picture widget and reports the height the text needs
 * at a given width. Measuring and resizing use the same padding, so the label gets the room it was
 * measured for.
 */
#include "room/view/BalloonHtmlText.h"

#include <QLabel>

#include "platform/ui/Scale.h"
#include "room/view/BalloonBG.h"
#include "room/view/RoomStyle.h"

namespace room {

namespace {
int padding() {
    return ui::Scale::px(RoomStyle::BALLOON_PADDING);
}
}  // namespace

BalloonHtmlText::BalloonHtmlText(BalloonBG* background, QWidget* parent)
    : QWidget(parent), background_(background), msg_(new QLabel(this)) {
    background_->setParent(this);
    // The label is already a child, so without this the reparented picture would be stacked over
    // the text.
    background_->lower();
    msg_->setObjectName(QStringLiteral("msg"));
    msg_->setTextFormat(Qt::RichText);
    msg_->setWordWrap(true);
    msg_->setTextInteractionFlags(Qt::NoTextInteraction);
    QFont font = msg_->font();
    font.setPixelSize(ui::Scale::px(RoomStyle::TEXT_BODY));
    msg_->setFont(font);
}

void BalloonHtmlText::setText(const QString& markup) {
    msg_->clear();
    msg_->setText(QString(markup).replace(QLatin1Char('\r'), QStringLiteral("<br>")));
    updateGeometry();
}

void BalloonHtmlText::setColor(int rgb) {
    QPalette palette = msg_->palette();
    // fromRgb ignores the alpha bits, so 0 is opaque black.
    palette.setColor(QPalette::WindowText, QColor::fromRgb(static_cast<QRgb>(rgb)));
    msg_->setPalette(palette);
}

int BalloonHtmlText::heightForWidth(int width) const {
    // With a padding of 10, a width of 200 measures the text at 180 and adds 20 to its height.
    return msg_->heightForWidth(width - 2 * padding()) + 2 * padding();
}

void BalloonHtmlText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    background_->setGeometry(rect());
    msg_->setGeometry(rect().adjusted(padding(), padding(), -padding(), -padding()));
}

}  // namespace room
