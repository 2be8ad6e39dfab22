/*
 * Adds the publisher's requests and reply handling to the shared client. The protected overrides
 * supply what differs by role: the own member, the route of a play key and the reading of a play
 * status.
 */
#pragma once

#include "pub/model/vo/Pub_RtmpVO.h"
#include "room/model/RoomRtmpProxy.h"

// The publisher's streaming-server client.
class Pub_RtmpProxy : public room::RoomRtmpProxy {
public:
    static inline const QString NAME = QStringLiteral("Pub_RtmpProxy");

    Pub_RtmpProxy();

    // Returns the live record, not a copy: resetting isStarted through it would let another
    // start-wait pass.
    Pub_RtmpVO& vo() { return vo_; }

    void requestStartWait(const QVariantMap& body);
    void requestOnlineComment(const QVariantMap& body);
    void requestAnswerChangeImageQuality(const QVariantMap& body);

protected:
    std::shared_ptr<const room::RoomClientVO> myClient() const override;
    void routePlayKey(const QVariantMap& push) override;
    void onPlayStatus(const QString& code) override;

private:
    void onStartWait(const QVariantMap& push);
    void onAnswerChangeImageQuality(const QVariantMap& answer);

    Pub_RtmpVO vo_;
};
