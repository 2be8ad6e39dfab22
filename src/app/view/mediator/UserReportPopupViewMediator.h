#pragma once

#include "app/view/mediator/PopupViewMediator.h"

class UserReportPopupView;

// Sends the report reason, filtered, once it is at most REPORT_MAX_CHARACTERS long, and shows
// a refusal inside the popup. One report goes out per tap that the popup accepts: after the
// positive answer the buttons stay off until the server refuses the report.
class UserReportPopupViewMediator : public PopupViewMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("UserReportPopupViewMediator");

    explicit UserReportPopupViewMediator(UserReportPopupView* popup);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

private:
    UserReportPopupView* view() const;
    void onYes();
    void onNo();
    QString filteredText() const;
};
