#pragma once

#include <memory>

#include "room/view/mediator/RoomGroupMediator.h"

namespace runtime {
class Timer;
}

namespace room {

class CountDownView;

// The count-down: started once by the server's left-time notice, it counts down every second,
// blinks in the last ten and at zero hides its bar and tells the sequencer, which ends the chat
// when the server asked for that. The count-down goes with its bar, so one left behind by an
// earlier screen never ends a later session.
class CountDownViewMediator : public RoomGroupMediator {
    Q_OBJECT
public:
    static constexpr int DISCONNECT_YES = 1;
    static constexpr int DISCONNECT_NO = 0;

    CountDownViewMediator(QString name, CountDownView* view);
    ~CountDownViewMediator() override;

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

    double countDownValue() const { return countDownValue_; }
    bool isCounting() const;

protected:
    void groupRemoved() override;

private:
    void start(const QVariantMap& announcement);
    void tick();
    void showValue();
    CountDownView* bar() const;

    // Made by the first count-down and kept, stopped, after it has ended.
    std::unique_ptr<runtime::Timer> timer_;
    double countDownValue_ = 0;
    int disconnectFlg_ = DISCONNECT_NO;
};

}  // namespace room
