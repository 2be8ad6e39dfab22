/*
 * Turns the microphone's activity level into the fill of a meter, sampled by a frame ticker. The
 * on/off answer sets the view's microphone and starts or stops the ticker, and onFrame reads the
 * microphone back from the view. An off answer leaves the local stream and its connection open;
 * removal or destruction closes them.
 */
#include "pub/view/mediator/Pub_MicActivityLevelViewMediator.h"

#include "platform/media/Microphone.h"
#include "platform/rtmp/LocalConnection.h"
#include "platform/rtmp/NetStream.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/subview/Pub_MicActivityLevelView.h"
#include "shared/model/StreamSources.h"

using C = Pub_AppConst;

Pub_MicActivityLevelViewMediator::Pub_MicActivityLevelViewMediator(Pub_MicActivityLevelView* view)
    : RoomGroupMediator(NAME, view), ticker_([this] { onFrame(); }) {}

Pub_MicActivityLevelViewMediator::~Pub_MicActivityLevelViewMediator() {
    // Covers destruction without a prior onRemove; after one, both pointers are already null and
    // this does nothing.
    closeLocalStream();
}

Pub_MicActivityLevelView* Pub_MicActivityLevelViewMediator::meter() const {
    return static_cast<Pub_MicActivityLevelView*>(group());
}

QStringList Pub_MicActivityLevelViewMediator::listNotificationInterests() const {
    return {C::CONTROLLER_SUCCESS_CHANGE_MIC_ON_OFF};
}

void Pub_MicActivityLevelViewMediator::handleNotification(const mvc::Notification& notification) {
    if (notification.getName() == C::CONTROLLER_SUCCESS_CHANGE_MIC_ON_OFF) {
        micSwitched(notification);
    }
}

void Pub_MicActivityLevelViewMediator::groupCreated() {
    if (Pub_MicActivityLevelView* view = meter()) view->setMaskPercent(0);
}

// Only a false is_on empties the meter; any other value counts as on.
void Pub_MicActivityLevelViewMediator::micSwitched(const mvc::Notification& answer) {
    Pub_MicActivityLevelView* view = meter();
    if (!view) return;
    const QVariant isOn = answer.value(QStringLiteral("is_on"));
    // The type check matters: a missing is_on would also convert to false and wrongly switch the
    // meter off.
    if (isOn.typeId() == QMetaType::Bool && !isOn.toBool()) {
        ticker_.stop();
        view->setMic(nullptr);
        view->setMaskPercent(0);
        return;
    }
    // While sampling runs, a repeated on answer is dropped, including any different microphone it
    // carries.
    if (ticker_.isRunning()) return;
    // Must come before openLocalStream, which takes the microphone from the view.
    view->setMic(answer.value(QStringLiteral("mic")).value<media::Microphone*>());
    if (!localNc_) openLocalStream();
    ticker_.start();
}

void Pub_MicActivityLevelViewMediator::openLocalStream() {
    auto connection = std::make_unique<rtmp::LocalConnection>();
    connection->connect();
    // The stream gets a raw pointer to the connection, so the connection has to outlive it. Moving
    // the unique_ptr into localNc_ keeps that address valid, and closeLocalStream ends the stream
    // first.
    localNs_ = std::make_unique<rtmp::NetStream>(connection.get());
    localNc_ = std::move(connection);
    localNs_->attachAudio(shared::StreamSources::of(meter()->mic()));
}

// A microphone that is not live reads as silence.
void Pub_MicActivityLevelViewMediator::onFrame() {
    Pub_MicActivityLevelView* view = meter();
    media::Microphone* mic = view ? view->mic() : nullptr;
    if (!mic) {
        ticker_.stop();
        return;
    }
    // A level of -1 becomes 0, while 35 passes through as 35.
    view->setMaskPercent(std::max(0, mic->activityLevel()));
}

void Pub_MicActivityLevelViewMediator::onRemove() {
    ticker_.stop();
    if (Pub_MicActivityLevelView* view = meter()) view->setMic(nullptr);
    closeLocalStream();
}

void Pub_MicActivityLevelViewMediator::closeLocalStream() {
    if (localNs_) {
        localNs_->attachAudio(nullptr);
        localNs_->close();
        localNs_.reset();
    }
    if (localNc_) {
        localNc_->close();
        localNc_.reset();
    }
}
