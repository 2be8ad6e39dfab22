/*
 * Shows one user's row, the action buttons with their captions, and a back button, and turns each
 * click into a signal. The constructor builds the column from top to bottom. The popupArea methods
 * then measure the finished column, so they give useful numbers only once the layout has run.
 */
#include "app/view/component/UserInfoView.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/view/AppLook.h"
#include "app/view/AppStyle.h"
#include "app/view/component/subview/UserInfoItemInfo.h"
#include "platform/ui/ListView.h"
#include "platform/ui/PillButton.h"
#include "platform/ui/Scale.h"

UserInfoView::UserInfoView(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent)
    : AppScreenView(core, std::move(makeMediator), parent),
      profileList_(new ui::ListView),
      userInfoGroup_(new QWidget(content())),
      operatingButtonArea_(new QWidget),
      exitArea_(new QWidget) {
    setObjectName(QStringLiteral("UserInfoView"));
    // The bar is created now with an empty title, so it already takes its place in the layout;
    // actionBar() gives access to it for a later title.
    showActionBar(QString());
    const int margin = ui::Scale::px(AppStyle::MARGIN);
    userInfoGroup_->setObjectName(QStringLiteral("user_info_group"));
    profileList_->setObjectName(QStringLiteral("profile_list"));
    profileList_->setItemRenderer([] { return new UserInfoItemInfo; });
    // High enough for exactly one row, as the list holds a single profile.
    profileList_->setFixedHeight(ui::Scale::px(AppStyle::ROW_HEIGHT));

    QLabel* account = AppLook::label(QStringLiteral("account_label"), nullptr,
                                     AppStyle::FONT_CAPTION, AppStyle::TEXT_DIM, true);
    account->setText(QStringLiteral("ユーザー情報"));
    account->setContentsMargins(margin, 0, margin, 0);

    operatingButtonArea_->setObjectName(QStringLiteral("operating_button_area"));
    auto* buttons = new QVBoxLayout(operatingButtonArea_);
    buttons->setContentsMargins(margin, 0, margin, 0);
    buttons->setSpacing(ui::Scale::px(AppStyle::GAP));
    buttons->addWidget(operatingButton(QStringLiteral("chat_button"), QStringLiteral("チャットに誘う"),
                                       QStringLiteral("このユーザーをチャットに誘います"),
                                       AppLook::Kind::Primary));
    buttons->addWidget(operatingButton(QStringLiteral("block_button"), QStringLiteral("ブロック"),
                                       QStringLiteral("このユーザーを非表示になります"),
                                       AppLook::Kind::Secondary));
    buttons->addWidget(operatingButton(QStringLiteral("report_button"), QStringLiteral("通報"),
                                       QStringLiteral("このユーザーを運営に通報します"),
                                       AppLook::Kind::Secondary));

    exitArea_->setObjectName(QStringLiteral("exit_area"));
    auto* exitLayout = new QVBoxLayout(exitArea_);
    exitLayout->setContentsMargins(margin, 0, margin, 0);
    auto* exit = AppLook::button(QStringLiteral("exit_to_register_button"), QStringLiteral("戻る"),
                                 exitArea_, AppLook::Kind::Secondary);
    exitLayout->addWidget(exit);

    auto* column = new QVBoxLayout(userInfoGroup_);
    column->setContentsMargins(0, margin, 0, margin);
    column->setSpacing(ui::Scale::px(AppStyle::MARGIN));
    column->addWidget(account);
    column->addWidget(profileList_);
    // Takes the spare height, which pushes the buttons and the exit area to the foot of the
    // screen.
    column->addStretch(1);
    column->addWidget(operatingButtonArea_);
    column->addWidget(exitArea_);
    auto* fill = new QVBoxLayout(content());
    // With no margins the group starts at the top of the content and fills it, so the group's
    // height is the content's height.
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(userInfoGroup_);

    // findChild searches by object name and finds the buttons only because the layouts above have
    // made them descendants of this screen. Keep these connections after the areas are added, and
    // change a name in both places.
    connect(findChild<QPushButton*>(QStringLiteral("chat_button")), &QPushButton::clicked, this,
            &UserInfoView::clickChat);
    connect(findChild<QPushButton*>(QStringLiteral("block_button")), &QPushButton::clicked, this,
            &UserInfoView::clickBlock);
    connect(findChild<QPushButton*>(QStringLiteral("report_button")), &QPushButton::clicked, this,
            &UserInfoView::clickReport);
    connect(exit, &QPushButton::clicked, this, &UserInfoView::clickExit);
}

// Stacks a button over its caption in a cell. The caption is named after the button, as in
// chat_button_comment. The cell is returned without a parent, so the caller must add it to a
// layout that will own it.
QWidget* UserInfoView::operatingButton(const QString& name, const QString& text,
                                       const QString& comment, AppLook::Kind kind) {
    auto* cell = new QWidget;
    auto* layout = new QVBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::Scale::px(4));
    layout->addWidget(AppLook::button(name, text, cell, kind));
    QLabel* label = AppLook::label(name + QStringLiteral("_comment"), cell, AppStyle::FONT_CAPTION,
                                   AppStyle::TEXT_DIM);
    label->setText(comment);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return cell;
}

// The position of the buttons within the content, plus the action bar above the content.
int UserInfoView::popupAreaY() const {
    // The action bar's height stands for the content's offset within the screen. With the buttons
    // at 660 in the group, the group at 0 and a bar of 96, the result is 756.
    return operatingButtonArea_->mapTo(userInfoGroup_, QPoint(0, 0)).y() +
           userInfoGroup_->y() + actionBarHeight();
}

// Adds up everything from the top of the buttons to the foot of the group. With buttons 380 high,
// a gap of 24, an exit area of 96 and 24 left beneath it, the result is 524; starting at 756, the
// band ends at 1280.
int UserInfoView::popupAreaHeight() const {
    // The cast relies on the constructor having given the group a QVBoxLayout; another layout type
    // there would break it.
    const QVBoxLayout* column = static_cast<QVBoxLayout*>(userInfoGroup_->layout());
    const int bottomOffset = userInfoGroup_->height() - (exitArea_->y() + exitArea_->height());
    // The spacing counts once, for the single gap between the buttons and the exit area. A widget
    // placed between the two would have to be added to this sum.
    return operatingButtonArea_->height() + exitArea_->height() + bottomOffset +
           column->spacing();
}
