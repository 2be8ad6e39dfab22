/*
 * Lays a centred message and an OK button over the dialog frame and turns the button's click into
 * popupEvent(CLICK_OK). The constructor calls neither showTexts() nor prepareFrame(), so it is up
 * to a subclass to run them.
 */
#include "room/view/popup/NeedVersionUpDialog.h"

#include <QLabel>

#include "platform/ui/Scale.h"
#include "room/constant/RoomMsgConst.h"
#include "room/view/RoomStyle.h"
#include "shared/view/Widgets.h"
#include "room/view/kit/ImageButton.h"

namespace room {

NeedVersionUpDialog::NeedVersionUpDialog(DialogBase* base, ImageButton* ok, const Images& images,
                                         QWidget* parent)
    : FramedPopup(base, parent), message_(new QLabel(this)), ok_(ok) {
    message_->setObjectName(QStringLiteral("message"));
    message_->setTextFormat(Qt::PlainText);
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    shared::Widgets::styleText(message_, RoomStyle::TEXT_BODY, RoomStyle::TEXT);
    ok_->setParent(this);
    ok_->setObjectName(QStringLiteral("ok_btn"));
    ok_->setSource(images(QStringLiteral("btn_ok")));
    connect(ok_, &ImageButton::clicked, this, [this] { emit popupEvent(CLICK_OK); });
}

QString NeedVersionUpDialog::messageText() const { return message_->text(); }

void NeedVersionUpDialog::showTexts() {
    base()->setTitle(RoomMsgConst::NEED_UPDATE_TITLE);
    message_->setText(RoomMsgConst::NEED_UPDATE_MESSAGE);
}

// OK is the only way out.
void NeedVersionUpDialog::prepareFrame() {
    base()->closeButton()->hide();
    // The raised lower edge leaves the strip below the panel where contentChanged() puts the OK
    // button.
    base()->setPanelBottom(RoomStyle::NEED_UPDATE_PANEL_BOTTOM);
}

void NeedVersionUpDialog::contentChanged() {
    const QRect panel = base()->panelGeometry();
    const int pad = ui::Scale::px(RoomStyle::DIALOG_MARGIN);
    message_->setGeometry(panel.adjusted(pad, 0, -pad, 0));
    // Centres OK across the popup and in the strip under the panel: with a height of 400,
    // panel.bottom() at 299 and a button 60 high, y is 299 + (400 - 299 - 60) / 2 = 319.
    ok_->move((width() - ok_->width()) / 2,
              panel.bottom() + (height() - panel.bottom() - ok_->height()) / 2);
}

}  // namespace room
