#pragma once

#include <QPointer>
#include <memory>

#include "platform/ui/FrameTicker.h"
#include "room/view/mediator/RoomGroupMediator.h"

class Pub_MicActivityLevelView;

namespace rtmp {
class NetConnection;
class NetStream;
}  // namespace rtmp

// Shows the microphone's level once per frame while the microphone is on. A stream on a
// connection without a server keeps the microphone capturing; it is opened at the first on
// answer and kept, with the microphone it got first, until the meter leaves the stage.
class Pub_MicActivityLevelViewMediator : public room::RoomGroupMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_MicActivityLevelViewMediator");

    explicit Pub_MicActivityLevelViewMediator(Pub_MicActivityLevelView* view);
    ~Pub_MicActivityLevelViewMediator() override;

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;
    void onRemove() override;

    rtmp::NetConnection* localNc() const { return localNc_.get(); }
    rtmp::NetStream* localNs() const { return localNs_.get(); }
    bool isSampling() const { return ticker_.isRunning(); }

protected:
    void groupCreated() override;

private:
    Pub_MicActivityLevelView* meter() const;
    void micSwitched(const mvc::Notification& answer);
    void openLocalStream();
    void onFrame();
    void closeLocalStream();

    ui::FrameTicker ticker_;
    std::unique_ptr<rtmp::NetConnection> localNc_;
    std::unique_ptr<rtmp::NetStream> localNs_;
};
