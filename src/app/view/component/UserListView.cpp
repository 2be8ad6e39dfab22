/*
 * Stacks a one-row profile list, a list of online users and an exit button in a single column, and
 * turns taps into signals. The constructor does all the work: it makes the widgets, places them on
 * content(), then wires the exit button to clickExit and a tapped user row to rendererButtonClick.
 * The class itself fills neither list; callers reach them through the accessors.
 */
#include "app/view/component/UserListView.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/view/AppLook.h"
#include "app/view/AppStyle.h"
#include "app/view/component/subview/UserInfoItemInfo.h"
#include "app/view/component/subview/OnlineUserList.h"
#include "app/view/component/subview/UserListItemInfo.h"
#include "app/view/component/subview/UserListModel.h"
#include "platform/ui/ListView.h"
#include "platform/ui/PillButton.h"
#include "platform/ui/Scale.h"

UserListView::UserListView(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent)
    : AppScreenView(core, std::move(makeMediator), parent),
      profileList_(new ui::ListView),
      onlineUserList_(new OnlineUserList),
      noUserLabel_(AppLook::label(QStringLiteral("no_user_label"), nullptr, AppStyle::FONT_BODY,
                                  AppStyle::TEXT_DIM)),
      exitButton_(AppLook::button(QStringLiteral("exit_to_register_button"),
                                  QStringLiteral("オフラインにして戻る"), nullptr,
                                  AppLook::Kind::Destructive)) {
    setObjectName(QStringLiteral("UserListView"));
    profileList_->setObjectName(QStringLiteral("profile_list"));
    // Each call of this factory makes a new row widget.
    profileList_->setItemRenderer([] { return new UserInfoItemInfo; });
    // The height is fixed to a single scaled row, so the profile list never competes with the
    // online list for space.
    profileList_->setFixedHeight(ui::Scale::px(AppStyle::ROW_HEIGHT));
    onlineUserList_->setObjectName(QStringLiteral("online_user_list"));
    noUserLabel_->setText(QStringLiteral("オンラインのユーザーはいません"));
    noUserLabel_->setAlignment(Qt::AlignCenter);
    // Starts hidden, and nothing in this class shows it: whoever fills the list has to switch it
    // through noUserLabel().
    noUserLabel_->hide();

    QLabel* account = AppLook::label(QStringLiteral("account_label"), nullptr,
                                     AppStyle::FONT_CAPTION, AppStyle::TEXT_DIM, true);
    account->setText(QStringLiteral("あなたのプロフィール"));
    QLabel* online = AppLook::label(QStringLiteral("online_user_label"), nullptr,
                                    AppStyle::FONT_CAPTION, AppStyle::TEXT_DIM, true);
    online->setText(QStringLiteral("オンライン中のユーザー"));

    auto* buttonArea = new QWidget;
    buttonArea->setObjectName(QStringLiteral("buton_area"));
    auto* buttons = new QVBoxLayout(buttonArea);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(exitButton_);

    auto* column = new QVBoxLayout(content());
    const int margin = ui::Scale::px(AppStyle::MARGIN);
    // The side margins are 0 so that both lists reach the screen's edges; the captions and the
    // button row add the margin themselves.
    column->setContentsMargins(0, margin, 0, margin);
    column->setSpacing(ui::Scale::px(AppStyle::GAP));
    account->setContentsMargins(margin, 0, margin, 0);
    online->setContentsMargins(margin, 0, margin, 0);
    column->addWidget(account);
    column->addWidget(profileList_);
    column->addWidget(online);
    column->addWidget(noUserLabel_);
    // Only this widget has a stretch factor, so it takes the height the others leave.
    column->addWidget(onlineUserList_, 1);
    auto* buttonRow = new QVBoxLayout;
    buttonRow->setContentsMargins(margin, 0, margin, 0);
    buttonRow->addWidget(buttonArea);
    column->addLayout(buttonRow);

    connect(exitButton_, &QPushButton::clicked, this, &UserListView::clickExit);
    // The record is looked up when the tap comes, so the signal carries the user who is at that
    // row then.
    connect(onlineUserList_, &OnlineUserList::rowTapped, this, [this](int row) {
        emit rendererButtonClick(
            UserListItemInfo::selectedUser(onlineUserList_->users()->record(row)));
    });
}
