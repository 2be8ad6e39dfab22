/*
 * Stacks setting rows and dividers in a scrolling column on the dialog frame. Subclasses fill the
 * column through addRow() and addDivider(), and initialize() then registers the mediators and
 * takes the first size. resizeView() derives the popup's height from the rows, and
 * contentChanged() gives the scroller what the title and the lower margin leave of it.
 */
#include "room/view/popup/VideoSettingDialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/ui/PopupLayer.h"
#include "platform/ui/Scale.h"
#include "room/constant/RoomMsgConst.h"
#include "room/view/RoomStyle.h"
#include "room/view/WidgetMediators.h"
#include "shared/view/Widgets.h"

namespace room {

using ui::Scale;

VideoSettingDialog::VideoSettingDialog(DialogBase* base, QWidget* parent)
    : FramedPopup(base, parent),
      scroller_(shared::Widgets::scroller(this)),
      content_(new QWidget),
      rows_(new QVBoxLayout(content_)) {
    setTitle(RoomMsgConst::VIDEO_SETTING_TITLE);
    content_->setObjectName(QStringLiteral("content"));
    scroller_->setStyleSheet(QStringLiteral("background: transparent;"));
    scroller_->setWidget(content_);
    rows_->setContentsMargins(Scale::px(RoomStyle::DIALOG_MARGIN), 0,
                              Scale::px(RoomStyle::DIALOG_MARGIN), 0);
    rows_->setSpacing(Scale::px(RoomStyle::DIALOG_GAP));
    // Holds content_ within the layout's own minimum and maximum size, so a scroller that is too
    // short scrolls the rows rather than squeezing them.
    rows_->setSizeConstraint(QLayout::SetMinAndMaxSize);
    relayCloseClick();
    setFollowsView(true);
    resize(Scale::px(CREATED_WIDTH), height());
}

QWidget* VideoSettingDialog::addRow(const QString& name, const QString& label, QWidget* control) {
    auto* row = new QWidget(content_);
    row->setObjectName(name);
    auto* text = new QLabel(label, row);
    QFont font = text->font();
    font.setPixelSize(Scale::px(RoomStyle::TEXT_BODY));
    text->setFont(font);
    text->setStyleSheet(QStringLiteral("color: %1").arg(RoomStyle::TEXT));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(text, 1);
    // The row becomes the control's parent and deletes it along with itself.
    control->setParent(row);
    line->addWidget(control);
    rows_->addWidget(row);
    return row;
}

void VideoSettingDialog::addDivider(const QString& name) {
    auto* line = new QFrame(content_);
    line->setObjectName(name);
    line->setFixedHeight(Scale::px(RoomStyle::DIALOG_LINE_WIDTH));
    line->setStyleSheet(QStringLiteral("background: %1;").arg(RoomStyle::LINE));
    rows_->addWidget(line);
}

void VideoSettingDialog::initialize() {
    // The popup's own mediator goes first, ahead of the call that deals with the widgets inside
    // it.
    registerMediator();
    WidgetMediators::liveWith(this);
    resizeView();
}

// The title bar and two gaps; resizeView() and contentChanged() both count from here and must
// agree.
int VideoSettingDialog::scrollerY() const {
    return Scale::px(RoomStyle::DIALOG_TITLE_HEIGHT + RoomStyle::DIALOG_GAP + RoomStyle::DIALOG_GAP);
}

// Height of the rows first; the view's bottom limits it.
void VideoSettingDialog::resizeView() {
    const int rowsHeight = content_->sizeHint().height();
    // The same sum is taken off again in contentChanged(). With scrollerY() at 130, rows of 300
    // and 70 below, the popup is 500 high and the scroller gets back exactly 300.
    const int below = Scale::px(RoomStyle::DIALOG_GAP + RoomStyle::DIALOG_PANEL_BOTTOM);
    int height = scrollerY() + rowsHeight + below;
    QWidget* view = activeView();
    if (view) {
        // On the popup layer the position is converted to the view's coordinates, since it is
        // compared with the view's height.
        const int y = ui::PopupLayer::isPopup(this) ? ui::PopupLayer::positionIn(this, view).y()
                                                    : pos().y();
        // In a view 1000 high with the popup at y 80 and scrollerY() at 130, rows of 900 would
        // reach 1110, so the height is cut to the view's less POPUP_TOP_Y.
        if (rowsHeight + scrollerY() + y > view->height()) {
            height = view->height() - Scale::px(RoomStyle::POPUP_TOP_Y);
        }
        resize(view->width(), height);
    } else {
        // Without an active view there is no limit to apply, and the width stays as it was.
        resize(width(), height);
    }
}

void VideoSettingDialog::contentChanged() {
    const int margin = Scale::px(RoomStyle::DIALOG_MARGIN);
    const int below = Scale::px(RoomStyle::DIALOG_GAP + RoomStyle::DIALOG_PANEL_BOTTOM);
    // Clamped at zero, as a popup smaller than its margins would give a negative size.
    scroller_->setGeometry(margin, scrollerY(), std::max(0, width() - 2 * margin),
                           std::max(0, height() - scrollerY() - below));
}

}  // namespace room
