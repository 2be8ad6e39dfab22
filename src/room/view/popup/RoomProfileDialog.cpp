/*
 * Builds a card of titled values, with a picture above them if the shape asks for one, inside a
 * scroller on the dialog frame. showProfile() writes a reply into the value labels that makeRow()
 * registered in values_. Changed texts make the content's layout ask for a new pass, which the
 * event filter turns into a deferred resizeView(). That sets the popup's size, and
 * contentChanged() then fits the scroller to it once the frame is laid out.
 */
#include "room/view/popup/RoomProfileDialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/http/PictureLoader.h"
#include "platform/ui/Scale.h"
#include "room/view/RoomStyle.h"
#include "shared/view/Widgets.h"

namespace room {

namespace {

QFont rowFont(QWidget* widget, bool bold) {
    QFont font = widget->font();
    font.setPixelSize(ui::Scale::px(RoomProfileDialog::FONT_SIZE));
    font.setBold(bold);
    return font;
}

QLabel* plainLabel(QWidget* parent, const QString& colour, bool bold) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(rowFont(label, bold));
    label->setStyleSheet(QStringLiteral("color: %1").arg(colour));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

RoomProfileDialog::RoomProfileDialog(DialogBase* base, const Shape& shape, QWidget* parent)
    : FramedPopup(base, parent),
      scroller_(shared::Widgets::scroller(this)),
      content_(new QWidget),
      rows_(new QVBoxLayout(content_)),
      rowList_(shape.rows) {
    // Must be set before popupAdded(), which reads the flag to decide whether to listen to the
    // view's resizes.
    setFollowsView(true);
    resize(ui::Scale::px(RoomStyle::POPUP_WIDTH), ui::Scale::px(RoomStyle::DIALOG_TITLE_HEIGHT));

    content_->setObjectName(QStringLiteral("content"));
    shared::Widgets::fill(content_, RoomStyle::PROFILE_CARD);
    const int pad = ui::Scale::px(RoomStyle::DIALOG_MARGIN);
    rows_->setContentsMargins(pad, pad, pad, pad);
    rows_->setSpacing(ui::Scale::px(RoomStyle::PROFILE_ROW_GAP));
    if (shape.withPicture) {
        pic_ = new QLabel(content_);
        pic_->setObjectName(QStringLiteral("pic"));
        pic_->setTextFormat(Qt::PlainText);
        pic_->setAlignment(Qt::AlignCenter);
        // A hidden widget takes no room in the layout, so the card shows no gap until a picture
        // arrives, or if none does.
        pic_->hide();
        rows_->addWidget(pic_, 0, Qt::AlignHCenter);
    }
    for (const Row& row : shape.rows) {
        rows_->addWidget(makeRow(row, shape));
    }
    rows_->addStretch(1);
    content_->installEventFilter(this);

    // The scroller takes ownership of content_, which was created without a parent.
    scroller_->setWidget(content_);
    shared::Widgets::fill(scroller_->viewport(), RoomStyle::PROFILE_CARD);
}

RoomProfileDialog::~RoomProfileDialog() = default;

// Close clicks are relayed from here on; one made before creation is complete raises no event.
void RoomProfileDialog::onCreateComplete() { relayCloseClick(); }

QWidget* RoomProfileDialog::makeRow(const Row& row, const Shape& shape) {
    auto* box = new QWidget(content_);
    QBoxLayout* layout = shape.titleBeside ? static_cast<QBoxLayout*>(new QHBoxLayout(box))
                                           : static_cast<QBoxLayout*>(new QVBoxLayout(box));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(shape.titleBeside ? ui::Scale::px(COLUMN_GAP) : 0);
    QLabel* title = plainLabel(box, shape.titleColor, true);
    title->setText(row.title);
    if (shape.titleBeside) {
        // One fixed width for the titles makes the values of separate rows line up as a column.
        title->setFixedWidth(ui::Scale::px(TITLE_COLUMN_WIDTH));
    }
    QLabel* value = plainLabel(box, RoomStyle::PROFILE_VALUE, false);
    value->setObjectName(row.field);
    layout->addWidget(title);
    layout->addWidget(value, 1);
    // showProfile() and value() find the label by this key, so fields must be unique within a
    // shape: a duplicate would replace the earlier label here and leave it without text.
    values_.insert(row.field, value);
    return box;
}

QString RoomProfileDialog::value(const QString& field) const {
    const QLabel* label = values_.value(field);
    return label ? label->text() : QString();
}

void RoomProfileDialog::showProfile(const QVariantMap& reply) {
    for (const Row& row : rowList_) {
        const QString from = row.replyField.isEmpty() ? row.field : row.replyField;
        // The label exists because the constructor made a row for each entry of rowList_. A field
        // the reply lacks gives an empty text, which also clears what an earlier reply wrote.
        values_.value(row.field)->setText(reply.value(from).toString());
    }
}

void RoomProfileDialog::loadPicture(const QString& address) {
    if (!pic_) return;
    if (!loader_) {
        loader_ = new http::PictureLoader(this);
        connect(loader_, &http::PictureLoader::loaded, this, &RoomProfileDialog::showPicture);
        // A failure is passed straight on as pictureSettled, so whoever waits for the picture
        // hears of both outcomes.
        connect(loader_, &http::PictureLoader::failed, this, &RoomProfileDialog::pictureSettled);
    }
    loader_->load(QUrl(address), pictureBox());
}

QSize RoomProfileDialog::pictureBox() {
    return ui::Scale::size(RoomStyle::PROFILE_PICTURE_WIDTH, RoomStyle::PROFILE_PICTURE_HEIGHT);
}

void RoomProfileDialog::showPicture(const QImage& picture) {
    const QSize box = pictureBox();
    // The picture is fitted inside the box with its proportions kept: 400 x 200 in a box of 200 x
    // 200 becomes 200 x 100.
    pic_->setPixmap(
        QPixmap::fromImage(picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    pic_->show();
    emit pictureSettled();
}

int RoomProfileDialog::scrollerTop() const {
    return ui::Scale::px(RoomStyle::DIALOG_TITLE_HEIGHT);
}

void RoomProfileDialog::resizeView() {
    const QSize view = viewSize();
    if (!view.isValid()) return;
    const int pad = ui::Scale::px(RoomStyle::DIALOG_MARGIN);
    const int width = view.width();
    // Wrapped texts grow taller as the card narrows, so the height is asked for the width
    // contentChanged() gives the scroller. heightForWidth() is -1 for a layout whose height does
    // not depend on width; the minimum height then counts.
    const int contentHeight = qMax(content_->layout()->heightForWidth(width - 2 * pad),
                                   content_->layout()->minimumSize().height());
    const int naturalBottom = contentHeight + scrollerTop() + y();
    const int natural = scrollerTop() + contentHeight + pad;
    const bool capped = naturalBottom > view.height();
    // For example, in a view 1000 high with the popup at y 80, the scroller's top at 90 and a pad
    // of 20, content of 700 ends at 870 and the height is 810. Content of 900 would end at 1070,
    // so the height is the view's less POPUP_TOP_Y and the rows scroll.
    resize(width, capped ? view.height() - ui::Scale::px(RoomStyle::POPUP_TOP_Y) : natural);
}

void RoomProfileDialog::contentChanged() {
    const int pad = ui::Scale::px(RoomStyle::DIALOG_MARGIN);
    scroller_->setGeometry(pad, scrollerTop(), width() - 2 * pad,
                           qMax(0, height() - scrollerTop() - pad));
}

// New texts change the rows' size; the card is measured again once they are laid out.
bool RoomProfileDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && event->type() == QEvent::LayoutRequest) {
        scheduleResize();
    }
    return FramedPopup::eventFilter(watched, event);
}

void RoomProfileDialog::scheduleResize() {
    // Requests that come before the timer fires share one measurement.
    if (resizeScheduled_) return;
    resizeScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        resizeScheduled_ = false;
        // The popup can have left the stage while its deletion is still pending; it is not resized
        // then.
        if (!hasLeftStage()) resizeView();
    });
}

}  // namespace room
