#pragma once

#include "pub/util/Pub_JoinLatch.h"
#include "room/view/mediator/RoomChatViewMediator.h"

class Pub_ChatView;

// The publisher's sequencer: fixes the order of a session from the first web request through
// preparation, waiting and the two-shot to the end screen, and swaps the header and name
// widgets as the session moves on.
class Pub_ChatViewMediator : public room::RoomChatViewMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_ChatViewMediator");

    explicit Pub_ChatViewMediator(Pub_ChatView* view);

protected:
    void prepareScreen() override;
    QString orientationTarget(const mvc::Notification& answer) const override;
    void beforeEndRequest() override;

private:
    void registerPreparation();
    void registerWaiting();
    void registerTwoShot();
    void registerControls();
    void registerEnd();
    void registerStepFailure(const QString& failure, const QString& step, const QString& message);

    void onWaitInfo(const mvc::Notification& n);
    void onMoveToTwoShot(int chatMode);
    void onCameraChanged(const mvc::Notification& n);
    void onChatInfo(const mvc::Notification& n);
    void onDelClient(const mvc::Notification& n);

    Pub_ChatView* chatView() const;

    // Whether a confirmation starts a join, until the server's first start-wait notice.
    Pub_JoinLatch joinLatch_;
    // From the application of the camera settings on: the devices are ready to be set up.
    bool preparationBegun_ = false;
};
