#pragma once

#include <memory>

#include "room/view/mediator/RoomPopupMediator.h"

namespace runtime {
class Timer;
}

class Pub_AdminAlertDialog;

// Closes the admin alert 60 s after it opened (further alerts do not extend it), and ends its
// sound when it is tapped.
class Pub_AdminAlertDialogMediator : public room::RoomPopupMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_AdminAlertDialogMediator");

    explicit Pub_AdminAlertDialogMediator(Pub_AdminAlertDialog* view);
    ~Pub_AdminAlertDialogMediator() override;

    bool hasCloseTimer() const { return closeTimer_ != nullptr; }

protected:
    void popupCreated() override;
    void popupEvent(const QString& name) override;
    void popupRemoved() override;

private:
    void dropTimer();

    std::unique_ptr<runtime::Timer> closeTimer_;
};
