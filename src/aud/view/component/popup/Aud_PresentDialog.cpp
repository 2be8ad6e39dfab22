/*
 * Shows the presents as a row of price buttons with a shortage notice below. The buttons start
 * disabled and without a present; setOffers() labels them and stores each present's name as a
 * property. No separate flag records a pending present: isPending() reads it from the enabled
 * states and these properties. disableButtons() therefore begins the pending state once offers are
 * set, and enableOfferedButtons() ends it.
 */
#include "aud/view/component/popup/Aud_PresentDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "aud/Aud_ApplicationFacade.h"
#include "aud/view/component/popup/Aud_DialogBase.h"
#include "aud/view/component/subview/Aud_DataButton.h"
#include "aud/view/mediator/Aud_PresentDialogMediator.h"
#include "platform/ui/Scale.h"
#include "room/view/RoomStyle.h"

namespace {

// Stands on a button until an offer gives it a label.
const QString kLayoutLabel = QStringLiteral("—");

}  // namespace

Aud_PresentDialog::Aud_PresentDialog(QWidget* parent)
    : FramedPopup(new Aud_DialogBase, parent),
      body_(new QWidget(this)),
      shortage_(new QLabel(body_)) {
    setObjectName(QStringLiteral("Aud_PresentDialog"));
    setFollowsView(true);
    resize(ui::Scale::px(RoomStyle::POPUP_WIDTH), height());

    auto* row = new QHBoxLayout;
    row->setSpacing(ui::Scale::px(RoomStyle::DIALOG_GAP));
    for (int i = 0; i < Aud_PresentCatalogue::BUTTON_COUNT; ++i) {
        auto* button = new Aud_DataButton(body_);
        button->setObjectName(QStringLiteral("btn%1").arg(i));
        button->setText(kLayoutLabel);
        button->setEnabled(false);
        row->addWidget(button);
        buttons_.append(button);
    }
    shortage_->setObjectName(QStringLiteral("shortage_point"));
    shortage_->setTextFormat(Qt::PlainText);
    shortage_->setText(QStringLiteral("ポイントが不足しています"));
    shortage_->setAlignment(Qt::AlignCenter);
    QFont font = shortage_->font();
    font.setPixelSize(ui::Scale::px(RoomStyle::TEXT_BODY));
    shortage_->setFont(font);
    shortage_->setStyleSheet(QStringLiteral("color: %1").arg(RoomStyle::WARNING));
    shortage_->hide();

    auto* column = new QVBoxLayout(body_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::Scale::px(RoomStyle::DIALOG_GAP));
    column->addLayout(row);
    column->addWidget(shortage_);
    column->addStretch(1);

}

void Aud_PresentDialog::initialize() {
    Aud_ApplicationFacade::getInstance()->registerMediator(
        std::make_shared<Aud_PresentDialogMediator>(this));
}

void Aud_PresentDialog::onCreateComplete() {
    setTitle(QStringLiteral("ポイントプレゼント"));
    relayCloseClick();
}

void Aud_PresentDialog::setOffers(const QList<Aud_PresentCatalogue::Offer>& offers) {
    // Must be read before the loop. On the first call no button carries a present, so this is
    // false and the buttons are enabled below; read after the loop, the new presents on disabled
    // buttons would look like a pending one.
    const bool pending = isPending();
    for (qsizetype i = 0; i < buttons_.size(); ++i) {
        Aud_DataButton* button = buttons_[i];
        if (i < offers.size()) {
            button->setText(offers[i].label);
            button->setProperty(PRESENT_NAME.toUtf8(), offers[i].presentName);
        }
    }
    if (!pending) enableOfferedButtons();
}

bool Aud_PresentDialog::isPending() const {
    bool offered = false;
    for (Aud_DataButton* button : buttons_) {
        if (button->isEnabled()) return false;
        offered = offered || !button->property(PRESENT_NAME.toUtf8()).toString().isEmpty();
    }
    // All buttons are disabled at this point. If none carries a present, the dialog has not been
    // filled yet, which does not count as pending.
    return offered;
}

void Aud_PresentDialog::disableButtons() {
    for (Aud_DataButton* button : std::as_const(buttons_)) {
        button->setEnabled(false);
    }
}

void Aud_PresentDialog::enableOfferedButtons() {
    for (Aud_DataButton* button : std::as_const(buttons_)) {
        button->setEnabled(!button->property(PRESENT_NAME.toUtf8()).toString().isEmpty());
    }
}

void Aud_PresentDialog::showShortage() { shortage_->show(); }

void Aud_PresentDialog::contentChanged() {
    // The offers sit inside the frame's panel, as every framed dialog's content does.
    const int pad = ui::Scale::px(RoomStyle::DIALOG_MARGIN) / 2;
    // The body is placed by hand inside the frame's panel. Negative right and bottom offsets
    // shrink it on those sides too: with a pad of 8, a 300 x 200 panel gives a 284 x 184 body.
    body_->setGeometry(base()->panelGeometry().adjusted(pad, pad, -pad, -pad));
}
