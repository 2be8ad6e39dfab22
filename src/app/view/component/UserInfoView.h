#pragma once

#include "app/view/AppLook.h"
#include "app/view/component/AppScreenView.h"

namespace ui {
class ListView;
class PillButton;
}  // namespace ui

// One online user's profile, with invite, block, report and back.
class UserInfoView : public AppScreenView {
    Q_OBJECT
public:
    UserInfoView(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent = nullptr);

    ui::ListView* profileList() const { return profileList_; }
    // The band, in screen coordinates, over which the bottom-area popups are laid: from the
    // top of the operating buttons to the foot of the screen.
    int popupAreaY() const;
    int popupAreaHeight() const;

signals:
    void clickChat();
    void clickBlock();
    void clickReport();
    void clickExit();

private:
    QWidget* operatingButton(const QString& name, const QString& text, const QString& comment,
                             AppLook::Kind kind);

    ui::ListView* profileList_;
    QWidget* userInfoGroup_;
    QWidget* operatingButtonArea_;
    QWidget* exitArea_;
};
