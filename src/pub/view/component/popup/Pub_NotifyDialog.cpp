/*
 * Shows a centred, wrapping message inside the dialog frame and fits it to the frame's panel
 * whenever the content changes.
 */
#include "pub/view/component/popup/Pub_NotifyDialog.h"

#include <QLabel>

#include "platform/ui/Scale.h"
#include "pub/view/component/popup/Pub_DialogBase.h"
#include "room/view/RoomStyle.h"
#include "shared/view/Widgets.h"

Pub_NotifyDialog::Pub_NotifyDialog(QWidget* parent)
    : FramedPopup(new Pub_DialogBase, parent), msg_(new QLabel(this)) {
    msg_->setObjectName(QStringLiteral("msg"));
    // Plain text shows a message with angle brackets as it is written, not as markup.
    msg_->setTextFormat(Qt::PlainText);
    msg_->setAlignment(Qt::AlignCenter);
    msg_->setWordWrap(true);
    shared::Widgets::styleText(msg_, RoomStyle::TEXT_BODY, RoomStyle::TEXT);
}

void Pub_NotifyDialog::setMessage(const QString& message) { msg_->setText(message); }

QString Pub_NotifyDialog::message() const { return msg_->text(); }

void Pub_NotifyDialog::contentChanged() {
    const int pad = ui::Scale::px(RoomStyle::DIALOG_MARGIN);
    // The text keeps a full margin at the sides and half of it above and below: with a pad of 20
    // it is 40 narrower and 20 lower than the panel.
    msg_->setGeometry(base()->panelGeometry().adjusted(pad, pad / 2, -pad, -pad / 2));
}
