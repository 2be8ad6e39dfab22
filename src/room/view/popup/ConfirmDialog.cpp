/*
 * Builds a question with two buttons inside a dialog frame and raises a popup event for the button
 * clicked. The frame decides where the panel lies, and contentChanged arranges the label and the
 * buttons from that panel, so it has to run again whenever the frame's size changes.
 */
#include "room/view/popup/ConfirmDialog.h"

#include <QLabel>

#include "platform/ui/Scale.h"
#include "room/view/RoomStyle.h"
#include "shared/view/Widgets.h"
#include "room/view/kit/ImageButton.h"

namespace room {

ConfirmDialog::ConfirmDialog(DialogBase* base, ImageButton* yes, ImageButton* no,
                             const Images& images, QWidget* parent)
    : FramedPopup(base, parent), msg_(new QLabel(this)), yes_(yes), no_(no) {
    setFollowsView(true);
    msg_->setObjectName(QStringLiteral("msg"));
    msg_->setTextFormat(Qt::PlainText);
    msg_->setAlignment(Qt::AlignCenter);
    msg_->setWordWrap(true);
    shared::Widgets::styleText(msg_, RoomStyle::TEXT_BODY, RoomStyle::TEXT);
    // The buttons are made by the caller; from here on this dialog is their parent and deletes
    // them with itself.
    yes_->setParent(this);
    yes_->setObjectName(QStringLiteral("yes_btn"));
    yes_->setSource(images(QStringLiteral("btn_end")));
    no_->setParent(this);
    no_->setObjectName(QStringLiteral("no_btn"));
    no_->setSource(images(QStringLiteral("btn_cancel")));
    connect(yes_, &ImageButton::clicked, this, [this] { emit popupEvent(CLICK_YES); });
    connect(no_, &ImageButton::clicked, this, [this] { emit popupEvent(CLICK_NO); });
}

void ConfirmDialog::setMessage(const QString& message) { msg_->setText(message); }

QString ConfirmDialog::message() const { return msg_->text(); }

void ConfirmDialog::onCreateComplete() {
    base()->closeButton()->hide();
    // Moves the panel's lower edge to make the strip in which contentChanged puts the buttons.
    base()->setPanelBottom(RoomStyle::CONFIRM_PANEL_BOTTOM);
}

// The question fills the panel; the two buttons sit side by side beneath it.
void ConfirmDialog::contentChanged() {
    const QRect panel = base()->panelGeometry();
    const int pad = ui::Scale::px(RoomStyle::DIALOG_MARGIN);
    msg_->setGeometry(panel.adjusted(pad, 0, -pad, 0));
    const int gap = ui::Scale::px(RoomStyle::DIALOG_GAP);
    const int rowW = yes_->width() + gap + no_->width();
    // Centres the buttons in the strip below the panel: with a height of 400, a panel bottom of
    // 299 and buttons 60 high, the row starts at 299 + 41 / 2 = 319 in whole pixels.
    const int rowTop = panel.bottom() + (height() - panel.bottom() - yes_->height()) / 2;
    // The row is centred as one piece: two 200 px buttons and a gap of 20 make 420, so in a width
    // of 600 they start at 90 and 310.
    yes_->move((width() - rowW) / 2, rowTop);
    no_->move((width() - rowW) / 2 + yes_->width() + gap, rowTop);
}

}  // namespace room
