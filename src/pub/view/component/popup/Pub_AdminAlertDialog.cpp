/*
 * Shows a pushed message in a scrolling label over a picture and plays an alert sound with it.
 * initialize() loads the sound before onCreateComplete() first plays it, and renew() swaps the
 * text and may play it again. The shared state is channel: while it is set a sound is playing, so
 * no second one starts. A tap or the sound's natural end goes through endSound(), which clears it.
 */
#include "pub/view/component/popup/Pub_AdminAlertDialog.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

#include "platform/media/SoundChannel.h"
#include "platform/ui/Scale.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/view/Pub_SoundAssets.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/component/subview/Pub_ImageButton.h"
#include "pub/view/mediator/Pub_AdminAlertDialogMediator.h"
#include "room/view/RoomImages.h"
#include "room/view/RoomStyle.h"
#include "shared/model/vo/RecordFields.h"
#include "shared/view/Widgets.h"

Pub_AdminAlertDialog::Pub_AdminAlertDialog(QWidget* parent)
    : RoomPopup(parent),
      heading_(new Pub_ImageButton(this)),
      scroller_(shared::Widgets::scroller(this)),
      msg_(new QLabel) {
    setObjectName(QStringLiteral("Pub_AdminAlertDialog"));
    setFollowsView(true);
    resize(ui::Scale::px(RoomStyle::POPUP_WIDTH), ui::Scale::px(Pub_Style::ADMIN_ALERT_HEIGHT));

    heading_->setObjectName(QStringLiteral("heading"));
    heading_->setSource(RoomImages::pub(QStringLiteral("text_admin_alert")));
    // The heading is a button used only as a picture. Letting the mouse through makes a tap on it
    // reach the dialog, which closes.
    heading_->setAttribute(Qt::WA_TransparentForMouseEvents);

    msg_->setObjectName(QStringLiteral("msg"));
    // Markup in a pushed message is shown as typed, not interpreted.
    msg_->setTextFormat(Qt::PlainText);
    msg_->setWordWrap(true);
    msg_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font = msg_->font();
    font.setPixelSize(ui::Scale::px(Pub_Style::ADMIN_ALERT_TEXT_SIZE));
    msg_->setFont(font);
    msg_->setStyleSheet(QStringLiteral("color: %1; background: transparent").arg(RoomStyle::TEXT));
    scroller_->setWidget(msg_);
    scroller_->setStyleSheet(QStringLiteral("background: transparent"));
}

void Pub_AdminAlertDialog::initialize() {
    sound_ = Pub_SoundAssets::adminAlert();
    Pub_ApplicationFacade::getInstance()->registerMediator(
        std::make_shared<Pub_AdminAlertDialogMediator>(this));
}

void Pub_AdminAlertDialog::onCreateComplete() { replaySound(); }

void Pub_AdminAlertDialog::setMessage(const QString& message) { msg_->setText(message); }

QString Pub_AdminAlertDialog::message() const { return msg_->text(); }

void Pub_AdminAlertDialog::renew(const QVariantMap& body) {
    // The base call comes first because replaySound() reads the flag from data(), not from body.
    RoomPopup::renew(body);
    setMessage(shared::RecordFields::toText(body.value(QStringLiteral("comment"))));
    replaySound();
}

void Pub_AdminAlertDialog::replaySound() {
    if (channel) return;
    const QVariant flag = data().value(QStringLiteral("sound_flg"));
    // An absent flag counts as sound on; only an explicit off value keeps the alert silent.
    if (!shared::RecordFields::isAbsent(flag) &&
        shared::RecordFields::toInteger(flag) == Pub_AppConst::ALERT_SOUND_OFF) {
        return;
    }
    channel = sound_.play();
    // play() may give no channel; the alert then stays silent and a later renew() can try again.
    if (channel) {
        connect(channel, &media::SoundChannel::soundComplete, this, &Pub_AdminAlertDialog::endSound);
    }
}

void Pub_AdminAlertDialog::endSound() {
    if (media::SoundChannel* playing = channel) {
        // The member is cleared and the signal disconnected before stop(), so a completion signal
        // raised by stopping cannot come back into this method.
        channel = nullptr;
        playing->disconnect(this);
        playing->stop();
    }
}

void Pub_AdminAlertDialog::resizeEvent(QResizeEvent* event) {
    RoomPopup::resizeEvent(event);
    const int pad = ui::Scale::px(RoomStyle::DIALOG_MARGIN);
    const int top = ui::Scale::px(Pub_Style::ADMIN_ALERT_HEADING_TOP);
    const int heading = ui::Scale::px(Pub_Style::ADMIN_ALERT_HEADING_HEIGHT);
    heading_->setGeometry(pad, top, ui::Scale::px(Pub_Style::ADMIN_ALERT_HEADING_WIDTH), heading);
    const int textTop = top + heading + ui::Scale::px(RoomStyle::DIALOG_GAP) / 2;
    // The text fills what is left below the heading, with one pad at the sides and bottom. The
    // clamps keep a very small dialog from producing negative sizes.
    scroller_->setGeometry(pad, textTop, qMax(0, width() - 2 * pad), qMax(0, height() - textTop - pad));
}

void Pub_AdminAlertDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(rect(), RoomImages::pub(QStringLiteral("bg_admin_alert")).pixmap(size()));
}

void Pub_AdminAlertDialog::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

// The tap ends the sound first, so it stops whether the navigator or the mediator hears the
// close first.
void Pub_AdminAlertDialog::mouseReleaseEvent(QMouseEvent* event) {
    // A tap needs a left press and a release inside the dialog; dragging out before letting go
    // cancels it.
    const bool tapped = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (!tapped || hasLeftStage()) return;
    endSound();
    emit popupEvent(CLICK_CLOSE);
}
