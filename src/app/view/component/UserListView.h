#pragma once

#include "app/view/component/AppScreenView.h"

class QLabel;
class OnlineUserList;

namespace ui {
class ListView;
class PillButton;
}  // namespace ui

// The own profile above the users who are online; a tap on a user opens that user's info.
class UserListView : public AppScreenView {
    Q_OBJECT
public:
    UserListView(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent = nullptr);

    ui::ListView* profileList() const { return profileList_; }
    OnlineUserList* onlineUserList() const { return onlineUserList_; }
    QLabel* noUserLabel() const { return noUserLabel_; }
    ui::PillButton* exitButton() const { return exitButton_; }

signals:
    void clickExit();
    void rendererButtonClick(const QVariantMap& userInfo);

private:
    ui::ListView* profileList_;
    OnlineUserList* onlineUserList_;
    QLabel* noUserLabel_;
    ui::PillButton* exitButton_;
};
