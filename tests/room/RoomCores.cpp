/*
 * Builds the publisher and audience cores for the lifetime of one object and gives typed access to
 * their proxies. Cores are registered globally by name, so the destructor has to remove them
 * before another test can start with fresh ones.
 */
#include "RoomCores.h"

#include "aud/AudRole.h"
#include "pub/PubRole.h"

// The media member is initialised before this body runs, so the synthetic backend is in place when
// the proxies are registered.
RoomCores::RoomCores(const media::SyntheticMediaBackend::Script& script,
                     const QStringList& recorded)
    : media(script) {
    pub = Pub_ApplicationFacade::getInstance();
    PubRole::registerRunProxies(*pub, {{"hash", "me"}});
    aud = Aud_ApplicationFacade::getInstance();
    AudRole::registerRunProxies(*aud,
                                {{"aud_hash", "viewer"}, {"pub_hash", "perf"}, {"chat_mode", "4"}});
    pubAnswers = std::make_shared<AnswerRecorder>(recorded);
    pub->registerMediator(pubAnswers);
    audAnswers = std::make_shared<AnswerRecorder>(recorded);
    aud->registerMediator(audAnswers);
}

// The body runs before the members are destroyed, so the cores are removed while the media backend
// still exists.
RoomCores::~RoomCores() {
    mvc::Facade::removeCore(Pub_ApplicationFacade::NAME);
    mvc::Facade::removeCore(Aud_ApplicationFacade::NAME);
}

Pub_DeviceProxy& RoomCores::pubDevices() const {
    return *pub->retrieveProxy<Pub_DeviceProxy>(Pub_DeviceProxy::NAME);
}

Aud_DeviceProxy& RoomCores::audDevices() const {
    return *aud->retrieveProxy<Aud_DeviceProxy>(Aud_DeviceProxy::NAME);
}

// Looked up anew on each call, so a proxy that a test registers later under the same name is the
// one returned.
Pub_ClientsProxy& RoomCores::pubClients() const {
    return *pub->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME);
}

Aud_ClientsProxy& RoomCores::audClients() const {
    return *aud->retrieveProxy<Aud_ClientsProxy>(Aud_ClientsProxy::NAME);
}

Pub_RtmpProxy& RoomCores::pubRtmp() const {
    return *pub->retrieveProxy<Pub_RtmpProxy>(Pub_RtmpProxy::NAME);
}

Aud_RtmpProxy& RoomCores::audRtmp() const {
    return *aud->retrieveProxy<Aud_RtmpProxy>(Aud_RtmpProxy::NAME);
}

// The list's shared pointer keeps the member alive. The reference must not be used after the
// member has left the list.
Pub_ClientVO& RoomCores::addAudienceMember(const QString& roomUserHash) const {
    auto member = std::make_shared<Pub_ClientVO>();
    member->roomUserHash = roomUserHash;
    member->memberType = Pub_AppConst::MEMBER_TYPE_AUDIENCE;
    pubClients().vo.list.push_back(member);
    return *member;
}

QStringList RoomCores::names(const AnswerRecorder& recorder) {
    QStringList out;
    for (const auto& answer : recorder.answers()) out << answer.name;
    return out;
}
