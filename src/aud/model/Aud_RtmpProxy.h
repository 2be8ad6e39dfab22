#pragma once

#include "aud/model/vo/Aud_RtmpVO.h"
#include "room/model/RoomRtmpProxy.h"

// The viewer's streaming-server client; it also plays another viewer's voice.
class Aud_RtmpProxy : public room::RoomRtmpProxy {
public:
    static inline const QString NAME = QStringLiteral("Aud_RtmpProxy");

    Aud_RtmpProxy();

    Aud_RtmpVO& vo() { return vo_; }

    void requestStartChat(const QVariantMap& body);
    void requestStatusCamera(const QVariantMap& body);
    void requestChangeImageQuality(const QVariantMap& body);
    void requestPointInfo(const QVariantMap& body);
    void requestSendPresent(const QVariantMap& body);

    // The voice stream, same rule as the other streams.
    rtmp::NetStream* voiceNs();
    void startPlayVoice(const QString& key);
    void disposePlayAudienceVoice();

protected:
    std::shared_ptr<const room::RoomClientVO> myClient() const override;
    void routePlayKey(const QVariantMap& push) override;
    void disposeStreams() override;

private:
    Aud_RtmpVO vo_;
};
