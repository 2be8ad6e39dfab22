/*
 * Builds a scrolling card with a message, a rules picture, an agreement line and a start button
 * inside the role's dialog frame. The constructor arranges the widgets; onCreateComplete() fills
 * in the texts and picks the button picture from data(). applyLayoutRule() sizes the popup to the
 * view, and contentChanged() fits the scroller below the title. A start click is only reported
 * through popupEvent; nothing here starts waiting or closes the popup.
 */
#include "pub/view/component/popup/Pub_ConfirmStartWaitDialog.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/ui/Scale.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/constant/Pub_MsgConst.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/component/popup/Pub_DialogBase.h"
#include "room/constant/RoomMsgConst.h"
#include "room/view/RoomStyle.h"
#include "shared/view/Widgets.h"

using ui::Scale;

namespace {

// Wraps text in a styled span, escaping it so that characters such as < appear literally. The last
// three values go in with one arg() call, so a "%1" inside the text is not taken for a
// placeholder.
QString run(const QString& text, int sizeUnits, const QString& colour, bool bold) {
    return QStringLiteral("<span style=\"font-size:%1px; color:%2; font-weight:%3\">%4</span>")
        .arg(Scale::px(sizeUnits))
        .arg(colour, bold ? QStringLiteral("bold") : QStringLiteral("normal"), text.toHtmlEscaped());
}

}  // namespace

ui::ImageSource Pub_ConfirmStartWaitDialog::BtnImgMeetOn() { return RoomImages::pub(QStringLiteral("btn_img_meet_on")); }
ui::ImageSource Pub_ConfirmStartWaitDialog::BtnImgMeetOff() { return RoomImages::pub(QStringLiteral("btn_img_meet_off")); }

Pub_ConfirmStartWaitDialog::Pub_ConfirmStartWaitDialog(QWidget* parent)
    : FramedPopup(new Pub_DialogBase, parent),
      scroller_(shared::Widgets::scroller(this)),
      content_(new QWidget),
      message_(new QLabel(content_)),
      violationImg_(new QLabel(content_)),
      confirmTxt_(new QLabel(content_)),
      startBtn_(new Pub_ImageButton(content_)) {
    setFollowsView(true);
    content_->setObjectName(QStringLiteral("content"));
    shared::Widgets::fill(content_, Pub_Style::START_WAIT_CARD);
    message_->setObjectName(QStringLiteral("message"));
    // The message is assembled from spans by run(), so this label must read markup, unlike the
    // agreement line.
    message_->setTextFormat(Qt::RichText);
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignHCenter);
    violationImg_->setObjectName(QStringLiteral("violation_img"));
    violationImg_->setAlignment(Qt::AlignCenter);
    const ui::ImageSource rules = RoomImages::pub(QStringLiteral("stop_violation"));
    const QSizeF rulesSize = rules.naturalSize();
    // The picture's natural size is treated as design units and scaled like the rest of the
    // layout, so it keeps its proportions.
    violationImg_->setPixmap(rules.pixmap(Scale::size(rulesSize.width(), rulesSize.height())));
    confirmTxt_->setObjectName(QStringLiteral("confirm_txt"));
    confirmTxt_->setTextFormat(Qt::PlainText);
    confirmTxt_->setAlignment(Qt::AlignCenter);
    confirmTxt_->setWordWrap(true);
    shared::Widgets::styleText(confirmTxt_, RoomStyle::TEXT_BODY, Pub_Style::START_WAIT_TEXT);
    startBtn_->setObjectName(QStringLiteral("start_btn"));
    auto* column = new QVBoxLayout(content_);
    const int margin = Scale::px(RoomStyle::DIALOG_MARGIN);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(Scale::px(RoomStyle::DIALOG_GAP));
    column->addWidget(message_);
    column->addWidget(violationImg_, 0, Qt::AlignHCenter);
    column->addWidget(confirmTxt_);
    column->addWidget(startBtn_, 0, Qt::AlignHCenter);
    column->addStretch();
    // The layout is in place before the scroller receives the content, as QScrollArea requires.
    // The scroller then owns content_, which was created without a parent.
    scroller_->setWidget(content_);
    connect(startBtn_, &Pub_ImageButton::clicked, this, [this] { emit popupEvent(CLICK_START); });
}

void Pub_ConfirmStartWaitDialog::onCreateComplete() {
    relayCloseClick();
    setTitle(RoomMsgConst::CONFIRM_TITLE);
    message_->setText(run(Pub_MsgConst::START_WAIT_HEADLINE, Pub_Style::START_WAIT_TEXT_SIZE,
                          Pub_Style::START_WAIT_HEADLINE_COLOR, true) +
                      QStringLiteral("<br>") +
                      run(Pub_MsgConst::START_WAIT_NOTE, Pub_Style::START_WAIT_TEXT_SIZE,
                          Pub_Style::START_WAIT_TEXT, false));
    confirmTxt_->setText(Pub_MsgConst::START_WAIT_AGREEMENT);
    // A missing or non-numeric meet_flg reads as 0 here. Any value other than the meet constant
    // gives the plain wait picture.
    const bool meet =
        data().value(QStringLiteral("meet_flg")).toInt() == Pub_AppConst::PUBLISHER_MEET_ON;
    startBtn_->setSource(meet ? BtnImgMeetOn() : BtnImgMeetOff());
    // The content paints its own card colour, so the frame's panel is hidden.
    base()->panel()->hide();
}

void Pub_ConfirmStartWaitDialog::applyLayoutRule() { fillViewBelowTop(RoomStyle::POPUP_TOP_Y); }

void Pub_ConfirmStartWaitDialog::contentChanged() {
    const int titleH = Scale::px(RoomStyle::DIALOG_TITLE_HEIGHT);
    const int margin = Scale::px(RoomStyle::DIALOG_MARGIN);
    // With a title of 40 and a margin of 10, a 300 by 400 popup gives the scroller 280 by 340 at
    // (10, 50), leaving 10 free at the bottom. The clamps stop small popups from giving negative
    // sizes.
    scroller_->setGeometry(margin, titleH + margin, std::max(0, width() - 2 * margin),
                           std::max(0, height() - titleH - 2 * margin));
}
