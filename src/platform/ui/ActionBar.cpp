/*
 * A frame filled by one centred label. The title is stored only in that label, so title() returns
 * what setTitle() last wrote.
 */
#include "platform/ui/ActionBar.h"

#include <QHBoxLayout>
#include <QLabel>

namespace ui {

ActionBar::ActionBar(QWidget* parent) : QFrame(parent), title_(new QLabel(this)) {
    setObjectName(QStringLiteral("action_bar"));
    title_->setObjectName(QStringLiteral("action_bar_title"));
    // Without this, QLabel would guess the format and render a title containing tags as rich text.
    title_->setTextFormat(Qt::PlainText);
    title_->setAlignment(Qt::AlignCenter);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title_);
}

void ActionBar::setTitle(const QString& title) { title_->setText(title); }

QString ActionBar::title() const { return title_->text(); }

}  // namespace ui
