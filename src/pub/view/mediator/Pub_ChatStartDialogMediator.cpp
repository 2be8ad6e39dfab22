/*
 * Plays a sound once per notice and asks for the notice to be closed when the timer or the stop
 * button ends it. Creation and the show event both lead to playSound, where a latch lets only the
 * first through. Every ending goes through silence; stopSound adds the close notification, while
 * removal and destruction leave it out.
 */
#include "pub/view/mediator/Pub_ChatStartDialogMediator.h"

#include "platform/media/SoundChannel.h"
#include "platform/runtime/RuntimeServices.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/TimerFactory.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/view/Pub_SoundAssets.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/component/popup/Pub_ChatStartDialog.h"

Pub_ChatStartDialogMediator::Pub_ChatStartDialogMediator(Pub_ChatStartDialog* view)
    : RoomPopupMediator(NAME, view) {}

Pub_ChatStartDialogMediator::~Pub_ChatStartDialogMediator() { silence(); }

// A channel deleted elsewhere reads as null through the QPointer and counts as not playing.
bool Pub_ChatStartDialogMediator::isSoundPlaying() const {
    return channel_ && channel_->isPlaying();
}

// The notice is on the screen by the time its creation completes; a display that comes
// later (hidden and shown again) is heard as show_view.
void Pub_ChatStartDialogMediator::popupCreated() {
    auto* view = qobject_cast<Pub_ChatStartDialog*>(popup());
    if (!view) return;
    view->startBlink();
    // A notice created while hidden stays silent until its show event.
    if (view->isVisible()) playSound();
}

void Pub_ChatStartDialogMediator::popupEvent(const QString& name) {
    if (name == Pub_ChatStartDialog::SHOW_VIEW) {
        auto* view = popup();
        // A show event before creation completes is skipped, because popupCreated checks
        // visibility itself.
        if (view && view->isCreated()) playSound();
    } else if (name == Pub_ChatStartDialog::CLICK_STOP_SOUND) {
        stopSound();
    }
}

void Pub_ChatStartDialogMediator::popupRemoved() { silence(); }

// At most once per notice, however often it is shown.
void Pub_ChatStartDialogMediator::playSound() {
    if (played_) return;
    // Never cleared, so a silenced notice stays silent when shown again.
    played_ = true;
    sound_ = Pub_SoundAssets::chatStart();
    channel_ = sound_.play(Pub_Style::CHAT_START_VOLUME, Pub_Style::CHAT_START_SOUND_LOOPS);
    soundTimer_ = runtime::RuntimeServices::timers().createTimer();
    soundTimer_->setRepeating(false);
    soundTimer_->setOnFired([this] { stopSound(); });
    soundTimer_->start(Pub_Style::CHAT_START_SOUND_MS);
}

// Each part is checked first, so this may run before any sound or twice, as when removal follows
// stopSound.
void Pub_ChatStartDialogMediator::silence() {
    if (soundTimer_) {
        soundTimer_->stop();
        soundTimer_.reset();
    }
    if (channel_) channel_->stop();
    channel_ = nullptr;
    sound_ = media::Sound();
}

void Pub_ChatStartDialogMediator::stopSound() {
    silence();
    sendNotification(Pub_AppConst::VIEW_CLOSE_CHAT_START);
}
