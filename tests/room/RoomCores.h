#pragma once

#include <QStringList>
#include <memory>

#include "AnswerRecorder.h"
#include "aud/Aud_ApplicationFacade.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_DeviceProxy.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "aud/model/Aud_SystemParamProxy.h"
#include "platform/media/ScopedMediaBackend.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_DeviceProxy.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "pub/model/Pub_SystemParamProxy.h"

// Both room cores over a synthetic backend that follows script, each with a run's proxies
// registered as a launch registers them and a recorder of the names asked for. The viewer's
// launch is a two-shot unless told otherwise.
class RoomCores {
public:
    explicit RoomCores(const media::SyntheticMediaBackend::Script& script = {},
                       const QStringList& recorded = {});
    ~RoomCores();
    RoomCores(const RoomCores&) = delete;
    RoomCores& operator=(const RoomCores&) = delete;

    media::ScopedMediaBackend media;
    Pub_ApplicationFacade* pub = nullptr;
    Aud_ApplicationFacade* aud = nullptr;
    std::shared_ptr<AnswerRecorder> pubAnswers;
    std::shared_ptr<AnswerRecorder> audAnswers;

    Pub_DeviceProxy& pubDevices() const;
    Aud_DeviceProxy& audDevices() const;
    Pub_ClientsProxy& pubClients() const;
    Aud_ClientsProxy& audClients() const;
    Pub_RtmpProxy& pubRtmp() const;
    Aud_RtmpProxy& audRtmp() const;
    Pub_ClientVO& pubMe() const { return *pubClients().getMyClient(); }
    Aud_ClientVO& audMe() const { return *audClients().getMyClient(); }
    Aud_ClientVO& performer() const { return *audClients().vo.list.at(1); }
    // An audience member in the publisher's list, as the server's add-client would put one.
    Pub_ClientVO& addAudienceMember(const QString& roomUserHash) const;

    // The names of the recorded answers, in order.
    static QStringList names(const AnswerRecorder& recorder);
};
