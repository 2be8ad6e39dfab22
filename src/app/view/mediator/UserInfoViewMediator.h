#pragma once

#include <memory>

#include "app/view/mediator/ChatCallReceiverMediator.h"

namespace runtime {
class Timer;
}

class UserInfoView;

// One user's profile: invite (with the calling and calling-stopped popups), block, report
// (with the report-thanks popup that closes by itself) and back.
class UserInfoViewMediator : public ChatCallReceiverMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("UserInfoViewMediator");

    explicit UserInfoViewMediator(UserInfoView* view);

    bool hasAutoCloseTimer() const { return autoCloseTimer_ != nullptr; }

protected:
    QStringList screenInterests() const override;
    void handleScreenNotification(const mvc::Notification& notification) override;

private:
    UserInfoView* screen() const;
    QString clientHash() const;
    void onCreateComplete();
    void onReportSent();
    void stopAutoCloseTimer();

    std::shared_ptr<runtime::Timer> autoCloseTimer_;
};
