/*
 * Builds a user row once from child widgets, then refills it from its record whenever
 * dataChanged() runs. The constructor nests the avatar and two stacked labels in a button area
 * with a strip left below it. dataChanged() reads handle_name, comment and sex through data() and
 * changes only texts and picture, so the layout stays as built.
 */
#include "app/view/component/subview/UserInfoItemInfo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/view/AppLook.h"
#include "app/view/AppStyle.h"
#include "platform/ui/Scale.h"
#include "platform/ui/SvgImageView.h"

UserInfoItemInfo::UserInfoItemInfo(QWidget* parent)
    : ItemRenderer(parent),
      rendererButton_(new QWidget(this)),
      avatar_(new ui::SvgImageView(rendererButton_)),
      handleName_(AppLook::label(QStringLiteral("handle_name"), rendererButton_,
                                 AppStyle::FONT_TITLE, AppStyle::TEXT, true)),
      comment_(AppLook::label(QStringLiteral("comment"), rendererButton_, AppStyle::FONT_CAPTION,
                              AppStyle::TEXT_DIM)) {
    AppLook::loadAssets();
    setObjectName(QStringLiteral("UserInfoItemInfo"));
    auto* background = new QWidget(this);
    background->setObjectName(QStringLiteral("background"));
    AppLook::fill(this, AppStyle::SURFACE);
    background->hide();
    rendererButton_->setObjectName(QStringLiteral("renderer_button"));
    avatar_->setObjectName(QStringLiteral("user_avator"));
    avatar_->setFixedSize(ui::Scale::size(AppStyle::AVATAR_SIZE, AppStyle::AVATAR_SIZE));
    setMinimumHeight(ui::Scale::px(AppStyle::ROW_HEIGHT));

    auto* texts = new QVBoxLayout;
    texts->setSpacing(ui::Scale::px(4));
    // The equal stretches above and below keep the two labels centred as a pair when the row is
    // taller than they need.
    texts->addStretch(1);
    texts->addWidget(handleName_);
    texts->addWidget(comment_);
    texts->addStretch(1);
    auto* row = new QHBoxLayout(rendererButton_);
    const int pad = ui::Scale::px(AppStyle::GAP);
    row->setContentsMargins(ui::Scale::px(AppStyle::MARGIN), pad, ui::Scale::px(AppStyle::MARGIN), pad);
    row->setSpacing(ui::Scale::px(AppStyle::MARGIN));
    row->addWidget(avatar_);
    row->addLayout(texts, 1);
    auto* outer = new QVBoxLayout(this);
    // The bottom margin leaves a strip of the row's own ground below the button area;
    // UserListItemInfo repeats it as kFootUnits.
    outer->setContentsMargins(0, 0, 0, ui::Scale::px(2));
    outer->addWidget(rendererButton_);
}

void UserInfoItemInfo::dataChanged() {
    handleName_->setText(data().value(QStringLiteral("handle_name")).toString());
    comment_->setText(data().value(QStringLiteral("comment")).toString());
    // Compared as text, so the number 1 and the string "1" select the same avatar.
    const QVariant sex = data().value(QStringLiteral("sex"));
    if (sex.toString() == QLatin1String("1")) {
        avatar_->setSource(MALE_AVATOR);
    } else if (sex.toString() == QLatin1String("2")) {
        avatar_->setSource(FEMALE_AVATOR);
    }
}
