#pragma once

#include <QPointer>
#include <memory>

#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "room/view/mediator/RoomPopupMediator.h"

namespace runtime {
class Timer;
}

class Pub_ChatStartDialog;

// Plays the entry sound from the notice's first display for at most 10 s, and closes the
// notice when the sound stops (its stop button or the timer). Whenever the notice leaves the
// screen the sound and the timer stop with it, so neither outlives the notice.
class Pub_ChatStartDialogMediator : public room::RoomPopupMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_ChatStartDialogMediator");

    explicit Pub_ChatStartDialogMediator(Pub_ChatStartDialog* view);
    ~Pub_ChatStartDialogMediator() override;

    bool isSoundPlaying() const;
    bool hasSoundTimer() const { return soundTimer_ != nullptr; }

protected:
    void popupCreated() override;
    void popupEvent(const QString& name) override;
    void popupRemoved() override;

private:
    void playSound();
    // Stops the sound and the timer, telling nobody.
    void silence();
    // Stops them and closes the notice.
    void stopSound();

    std::unique_ptr<runtime::Timer> soundTimer_;
    media::Sound sound_;
    QPointer<media::SoundChannel> channel_;
    bool played_ = false;
};
