#pragma once

#include <QPointer>

#include "mvc/Mediator.h"
#include "platform/ui/ViewNavigator.h"

namespace runtime {
class BackKeyEvent;
}

// Pushes and pops the mode's five screens. Only the top screen exists: a covered screen is
// destroyed and made anew from its push data when a pop brings it back.
class ViewNavigatorMediator : public mvc::Mediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("ViewNavigatorMediator");

    explicit ViewNavigatorMediator(ui::ViewNavigator* navigator);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;
    void onRegister() override;

    ui::ViewNavigator* navigator() const { return navigator_; }
    // The navigator's back action: the registration and video chat screens take the key;
    // on the others it pops the screen.
    void onBackKey(runtime::BackKeyEvent* event);

private:
    enum class Screen { Register, ConnectFailed, UserList, UserInfo, VideoChat };

    ui::View* make(Screen screen) const;
    void push(Screen screen, const QVariant& data = {});

    QPointer<ui::ViewNavigator> navigator_;
};
