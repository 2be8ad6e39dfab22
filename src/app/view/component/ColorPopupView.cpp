/*
 * Colours and sizes a popup from its record. The constructor makes the parts, a subclass calls
 * build to lay them out, and each record then goes through applyData. The layout is left to build
 * because a subclass may first add a part with setExtra.
 */
#include "app/view/component/ColorPopupView.h"

#include <QLabel>

#include "app/view/AppLook.h"
#include "app/view/AppStyle.h"
#include "platform/ui/PillButton.h"

ColorPopupView::ColorPopupView(bool withCancel, QWidget* parent)
    : AppPopupView(parent),
      background_(new QWidget(this)),
      yes_(AppLook::button(QStringLiteral("yes_btn"), QStringLiteral("OK"), this)) {
    background_->setObjectName(QStringLiteral("background_color"));
    // The background is created after the title and message, so without this it would be drawn
    // over them.
    background_->lower();
    if (withCancel) {
        no_ = AppLook::button(QStringLiteral("no_btn"), QStringLiteral("キャンセル"), this,
                              AppLook::Kind::Secondary);
        connect(no_, &QPushButton::clicked, this, &AppPopupView::clickCancel);
    }
    connect(yes_, &QPushButton::clicked, this, &AppPopupView::clickOk);
}

// Subclasses that add a part between the message and the buttons call this once they have.
void ColorPopupView::build() {
    QList<QWidget*> buttons;
    if (no_) buttons << no_;
    buttons << yes_;
    layOut(buttons, extra_);
}

void ColorPopupView::applyData() {
    applyTexts();
    // A missing colour reads as 0, which fromRgb turns into opaque black, so the text becomes
    // light.
    const QColor color = QColor::fromRgb(data().value(QStringLiteral("color")).toUInt());
    AppLook::fill(background_, color.name());
    // Dark text on a light colour, light text on a dark one.
    const QString text = color.lightnessF() > 0.7 ? AppStyle::TEXT_DARK : AppStyle::TEXT;
    AppLook::setTextColor(title_, text);
    AppLook::setTextColor(message_, text);
    applyButtonLabel(yes_, data().value(QStringLiteral("yes_btn")));
    applyButtonLabel(no_, data().value(QStringLiteral("no_btn")));
    // The record's width is used as it stands, without ui::Scale. A width of 600 with a factor of
    // 4/5 gives 480; a missing one gives 0 and leaves the width alone.
    const int width = static_cast<int>(data().value(QStringLiteral("width")).toDouble() *
                                       widthFactor());
    if (width > 0) setFixedWidth(width);
    const QVariant height = data().value(QStringLiteral("height"));
    if (height.isValid() && height.toInt() > 0) {
        setFixedHeight(height.toInt());
    } else {
        // The new width is already in force here, so wrapped text is measured against it. A layout
        // whose height does not depend on width answers -1, and the size hint is used instead.
        setFixedHeight(heightForWidth(this->width()) > 0 ? heightForWidth(this->width())
                                                         : sizeHint().height());
    }
}

void ColorPopupView::resizeEvent(QResizeEvent* event) {
    AppPopupView::resizeEvent(event);
    // The background is not in the layout, so it has to follow the popup's size by hand.
    background_->setGeometry(rect());
}
