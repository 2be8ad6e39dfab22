/*
 * Lays out a one-line input, a send button and a hint on a popup frame whose own panel is hidden.
 * The send button and a press in the input go out as popupEvent with a name, and neither is sent
 * once the popup has left the stage. The mediator registered in initialize gets the dialog itself
 * and can reach the input through its public methods. contentChanged places the children by hand,
 * from the right edge to the left.
 */
#include "pub/view/component/popup/Pub_OnlineCommentDialog.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include "platform/ui/Scale.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/component/popup/Pub_DialogBase.h"
#include "pub/view/component/subview/Pub_ImageButton.h"
#include "room/view/RoomImages.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/mediator/Pub_OnlineCommentDialogMediator.h"
#include "room/view/RoomStyle.h"
#include "shared/view/Widgets.h"

Pub_OnlineCommentDialog::Pub_OnlineCommentDialog(QWidget* parent)
    : FramedPopup(new Pub_DialogBase, parent),
      rect_(new QWidget(this)),
      comment_(new QLineEdit(rect_)),
      send_(new Pub_ImageButton(this)),
      hint_(new QLabel(this)) {
    setObjectName(QStringLiteral("Pub_OnlineCommentDialog"));
    setFollowsView(true);
    resize(ui::Scale::px(RoomStyle::POPUP_WIDTH), ui::Scale::px(RoomStyle::ONLINE_COMMENT_HEIGHT));
    setTitle(QStringLiteral("オンラインコメント"));

    rect_->setObjectName(QStringLiteral("rect"));
    // The #rect selector keeps the border on this box; without it the input inside would take the
    // same style. The border stays at least 1 pixel wide when a small scale rounds it down to 0.
    rect_->setStyleSheet(QStringLiteral("#rect { background: %1; border: %2px solid %3; "
                                        "border-radius: %4px; }")
                             .arg(RoomStyle::SURFACE_RAISED)
                             .arg(qMax(1, ui::Scale::px(2)))
                             .arg(RoomStyle::LINE)
                             .arg(ui::Scale::px(Pub_Style::ONLINE_COMMENT_RADIUS)));
    comment_->setObjectName(QStringLiteral("comment"));
    // The border belongs to rect_, so the input gives up its own frame and, below, its background.
    comment_->setFrame(false);
    QFont font = comment_->font();
    font.setPixelSize(ui::Scale::px(RoomStyle::TEXT_BODY));
    comment_->setFont(font);
    comment_->setStyleSheet(QStringLiteral("background: transparent; color: %1")
                                .arg(RoomStyle::TEXT));
    // QLineEdit has no signal for a mouse press, so eventFilter picks it up.
    comment_->installEventFilter(this);

    send_->setObjectName(QStringLiteral("send_btn"));
    send_->setSource(RoomImages::pub(QStringLiteral("btn_send_online_comment")));
    connect(send_, &Pub_ImageButton::clicked, this, [this] {
        if (!hasLeftStage()) emit popupEvent(CLICK_SEND);
    });

    hint_->setObjectName(QStringLiteral("hint"));
    hint_->setTextFormat(Qt::PlainText);
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setText(QStringLiteral("全角20文字（半角40文字）まで送信できます"));
    QFont caption = hint_->font();
    caption.setPixelSize(ui::Scale::px(RoomStyle::TEXT_CAPTION));
    hint_->setFont(caption);
    hint_->setStyleSheet(QStringLiteral("color: %1").arg(RoomStyle::TEXT_DIM));

}

void Pub_OnlineCommentDialog::initialize() {
    Pub_ApplicationFacade::getInstance()->registerMediator(
        std::make_shared<Pub_OnlineCommentDialogMediator>(this));
}

void Pub_OnlineCommentDialog::onCreateComplete() {
    // rect_ draws the box round the input in place of the frame's panel.
    base()->panel()->hide();
    relayCloseClick();
}

QString Pub_OnlineCommentDialog::text() const { return comment_->text(); }

void Pub_OnlineCommentDialog::clearText() { comment_->clear(); }

void Pub_OnlineCommentDialog::focusInput() {
    // Keyboard focus takes effect only in the active window, so the window is activated first.
    comment_->activateWindow();
    comment_->setFocus(Qt::OtherFocusReason);
}

// Each step uses the one before: the button's x gives the box its width, and the box gives the
// input its width. With a width of 400, pad 20, gap 10 and row 60, the button stands at 320, the
// box runs from 20 to 310 and the input is 270 wide. Widths that would turn negative in a narrow
// popup become 0.
void Pub_OnlineCommentDialog::contentChanged() {
    const int pad = ui::Scale::px(RoomStyle::DIALOG_MARGIN);
    const int gap = ui::Scale::px(RoomStyle::DIALOG_GAP);
    const int top = ui::Scale::px(Pub_Style::ONLINE_COMMENT_ROW_TOP);
    const int row = ui::Scale::px(Pub_Style::ONLINE_COMMENT_ROW_HEIGHT);
    send_->setGeometry(width() - pad - row, top, row, row);
    rect_->setGeometry(pad, top, qMax(0, send_->x() - gap - pad), row);
    // These coordinates are relative to rect_, the input's parent, hence the 0 at the top.
    comment_->setGeometry(gap, 0, qMax(0, rect_->width() - 2 * gap), row);
    // The hint's one line is nearly as wide as the popup: it may use the narrower gap.
    hint_->setGeometry(gap, ui::Scale::px(Pub_Style::ONLINE_COMMENT_HINT_TOP),
                       qMax(0, width() - 2 * gap), ui::Scale::px(Pub_Style::ONLINE_COMMENT_HINT_HEIGHT));
}

// The press is reported but not consumed here; the base class decides whether it goes on to the
// input.
bool Pub_OnlineCommentDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == comment_ && event->type() == QEvent::MouseButtonPress && !hasLeftStage()) {
        emit popupEvent(CLICK_INPUT_COMMENT);
    }
    return FramedPopup::eventFilter(watched, event);
}
