/*
 * Shows one comment label on a filled bar of fixed height. The constructor builds the label and
 * its margins with an empty text, and setComment() later replaces the text and, if the given
 * colour is well formed, the colour too.
 */
#include "pub/view/component/Pub_OnlineCommentView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>

#include "platform/ui/Scale.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/Pub_ViewRole.h"
#include "pub/view/mediator/Pub_OnlineCommentViewMediator.h"
#include "room/view/RoomStyle.h"
#include "shared/view/Widgets.h"

using shared::Widgets;

Pub_OnlineCommentView::Pub_OnlineCommentView(QWidget* parent)
    : RoomGroup(
          Pub_ViewRole::get().core(),
          [](RoomGroup* group) {
              return std::make_shared<Pub_OnlineCommentViewMediator>(
                  static_cast<Pub_OnlineCommentView*>(group));
          },
          parent),
      comment_(shared::Widgets::textLabel(QString(), RoomStyle::TEXT_CAPTION, true,
                                      Pub_Style::ONLINE_COMMENT_COLOR, this)) {
    setObjectName(QStringLiteral("Pub_OnlineCommentView"));
    comment_->setObjectName(QStringLiteral("comment"));
    comment_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFixedHeight(ui::Scale::px(Pub_Style::ONLINE_COMMENT_HEIGHT));
    fillBackground(Pub_Style::ONLINE_COMMENT_BACKGROUND);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(ui::Scale::px(RoomStyle::SCREEN_MARGIN), 0,
                               ui::Scale::px(RoomStyle::SCREEN_MARGIN), 0);
    layout->addWidget(comment_);
}

void Pub_OnlineCommentView::setComment(const QString& text, const QString& colour) {
    // Static, so the pattern is built only once. "0xCC0066" matches and leaves "CC0066" in the
    // second group, which gives "color: #CC0066"; "#FFF" or an empty string does not match.
    static const QRegularExpression form(QStringLiteral("^(0x|#)([0-9A-Fa-f]{6})$"));
    // The text is set before the colour is checked, so a malformed colour does not hold back the
    // comment.
    comment_->setText(text);
    const QRegularExpressionMatch match = form.match(colour);
    if (match.hasMatch()) {
        comment_->setStyleSheet(QStringLiteral("color: #%1").arg(match.captured(2)));
    }
}
