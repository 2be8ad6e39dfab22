/*
 * Carries what the mode's popups share: the title and message labels, the data record, the column
 * layout, the painted panel and the one-time removal. A subclass builds its buttons, calls layOut
 * once and overrides applyData, which setData runs for each new record.
 */
#include "app/view/component/AppPopupView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "app/view/AppLook.h"
#include "app/view/AppStyle.h"
#include "platform/ui/PillButton.h"
#include "platform/ui/Scale.h"

AppPopupView::AppPopupView(QWidget* parent)
    : QWidget(parent),
      title_(AppLook::label(QStringLiteral("title"), this, AppStyle::FONT_TITLE, AppStyle::TEXT,
                            true)),
      message_(AppLook::label(QStringLiteral("message"), this, AppStyle::FONT_BODY,
                              AppStyle::TEXT)) {
    AppLook::loadAssets();
    title_->setAlignment(Qt::AlignCenter);
    message_->setAlignment(Qt::AlignCenter);
}

// The record is stored before the virtual call because the overrides read it back through data().
void AppPopupView::setData(const QVariantMap& data) {
    data_ = data;
    applyData();
}

// The flag is set before the signal, so a slot that calls back in here returns at once and
// removeFromNavigator goes out a single time. deleteLater leaves the object alive until control is
// back in the event loop, so a button's slot may end up here.
void AppPopupView::removeFromScreen() {
    if (removed_) return;
    removed_ = true;
    hide();
    emit removeFromNavigator();
    deleteLater();
}

// A null button is accepted, which lets one-button popups pass their missing second button. An
// empty label leaves the current text alone.
void AppPopupView::applyButtonLabel(ui::PillButton* button, const QVariant& label) {
    const QString text = label.toString();
    if (button && !text.isEmpty()) button->setText(text);
}

void AppPopupView::applyTexts() {
    title_->setText(data_.value(QStringLiteral("title")).toString());
    message_->setText(data_.value(QStringLiteral("message")).toString());
    // A hidden label takes no room in the column, so a record without a message leaves no gap.
    message_->setVisible(!message_->text().isEmpty());
}

// Call this once per popup, since a widget can hold only one layout. The layout also makes this
// popup the parent of any widget passed in without one. The extra part takes the spare height, and
// the buttons share the row's width through equal stretch.
void AppPopupView::layOut(const QList<QWidget*>& buttons, QWidget* extra) {
    auto* column = new QVBoxLayout(this);
    const int margin = ui::Scale::px(AppStyle::MARGIN);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(ui::Scale::px(AppStyle::GAP));
    column->addWidget(title_);
    column->addWidget(message_);
    if (extra) column->addWidget(extra, 1);
    auto* row = new QHBoxLayout;
    row->setSpacing(ui::Scale::px(AppStyle::GAP));
    for (QWidget* button : buttons) row->addWidget(button, 1);
    column->addLayout(row);
}

void AppPopupView::paintEvent(QPaintEvent*) {
    if (panel_.isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(AppStyle::LINE), ui::Scale::px(2)));
    painter.setBrush(QColor(panel_));
    const qreal radius = ui::Scale::px(AppStyle::RADIUS);
    // The pen is centred on the outline, so the one-pixel inset keeps its outer half inside the
    // widget: a 450 x 200 popup draws a 448 x 198 rectangle.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius, radius);
}
