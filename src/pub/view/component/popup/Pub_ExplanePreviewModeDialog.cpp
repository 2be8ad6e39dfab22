/*
 * Shows a fixed explanation as rich text in a scroller inside the role's dialog frame. html()
 * turns each run into a styled span and explanation() joins the runs into paragraphs, which
 * onCreateComplete() puts in the label along with the title. Later size changes only move the
 * scroller, through contentChanged(); the text is not rebuilt.
 */
#include "pub/view/component/popup/Pub_ExplanePreviewModeDialog.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/ui/Scale.h"
#include "pub/constant/Pub_MsgConst.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/component/popup/Pub_DialogBase.h"
#include "room/view/RoomStyle.h"
#include "shared/view/Widgets.h"

using ui::Scale;

namespace {

// One stretch of text in a single style. The defaults let a plain run be written with its text
// alone.
struct Run {
    QString text{};
    bool bold = false;
    QString colour{};  // empty: the text area's own
};

QString html(const Run& r) {
    QString style = QStringLiteral("font-size:%1px; font-weight:%2")
                        .arg(Scale::px(Pub_Style::EXPLANE_TEXT_SIZE))
                        .arg(r.bold ? QStringLiteral("bold") : QStringLiteral("normal"));
    // Without a colour the style says nothing about it and the label's own colour applies. A bold
    // run at 14 pixels gives "font-size:14px; font-weight:bold".
    if (!r.colour.isEmpty()) style += QStringLiteral("; color:") + r.colour;
    return QStringLiteral("<span style=\"%1\">%2</span>").arg(style, r.text.toHtmlEscaped());
}

// Paragraphs of runs; each after the first opens with an empty line.
QString explanation() {
    const QString br = QStringLiteral("<br>");
    // A bold title with its plain body on the next line, forming one paragraph.
    const auto heading = [&](const QString& h, const QString& body) {
        return html({h, true}) + br + html({body});
    };
    const QStringList paragraphs{
        html({Pub_MsgConst::EXPLANE_PREPARE_NOW, false, Pub_Style::EXPLANE_HIGHLIGHT_COLOR}) + br +
            html({Pub_MsgConst::EXPLANE_PREPARE_UNSEEN}) + br +
            html({Pub_MsgConst::EXPLANE_PREPARE_CHECK}),
        html({Pub_MsgConst::EXPLANE_CHECK_POINTS, true}),
        heading(Pub_MsgConst::EXPLANE_ORIENTATION_HEAD, Pub_MsgConst::EXPLANE_ORIENTATION),
        heading(Pub_MsgConst::EXPLANE_CAMERA_HEAD, Pub_MsgConst::EXPLANE_CAMERA),
        heading(Pub_MsgConst::EXPLANE_MIC_HEAD, Pub_MsgConst::EXPLANE_MIC),
        heading(Pub_MsgConst::EXPLANE_SPEAKER_HEAD, Pub_MsgConst::EXPLANE_SPEAKER),
    };
    // The first break ends the line and the second leaves the empty one. None is added after the
    // last paragraph.
    return paragraphs.join(br + br);
}

}  // namespace

Pub_ExplanePreviewModeDialog::Pub_ExplanePreviewModeDialog(QWidget* parent)
    : FramedPopup(new Pub_DialogBase, parent),
      scroller_(shared::Widgets::scroller(this)),
      message_(new QLabel) {
    setFollowsView(true);
    message_->setObjectName(QStringLiteral("message"));
    message_->setTextFormat(Qt::RichText);
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    shared::Widgets::styleText(message_, Pub_Style::EXPLANE_TEXT_SIZE, RoomStyle::TEXT);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("content"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(message_);
    // The stretch takes up spare height, keeping a short text at the top.
    column->addStretch();
    scroller_->setWidget(content);
    // The scroller paints what it holds; the text lies straight on the panel.
    content->setAutoFillBackground(false);
}

// Returns the text as it was set, so span and br markup is included. It is empty until
// onCreateComplete() has run.
QString Pub_ExplanePreviewModeDialog::messageText() const { return message_->text(); }

void Pub_ExplanePreviewModeDialog::onCreateComplete() {
    relayCloseClick();
    setTitle(Pub_MsgConst::EXPLANE_PREPARE_TITLE);
    message_->setText(explanation());
}

void Pub_ExplanePreviewModeDialog::applyLayoutRule() { fillViewBelowTop(RoomStyle::POPUP_TOP_Y); }

void Pub_ExplanePreviewModeDialog::contentChanged() {
    const int pad = Scale::px(RoomStyle::DIALOG_MARGIN);
    // The scroller lies inside the panel by one pad on each side: a 300 by 360 panel at (0, 40)
    // with a pad of 10 gives 280 by 340 at (10, 50).
    scroller_->setGeometry(base()->panelGeometry().adjusted(pad, pad, -pad, -pad));
}
