#pragma once

#include <QObject>
#include <QString>

namespace room {

// Session parameters both roles keep: launch values, connect info, end reason and the
// end-chat latch.
class RoomSystemParamVO {
    Q_GADGET
    Q_PROPERTY(QString topDomain MEMBER topDomain)
    Q_PROPERTY(QString returnUrl MEMBER returnUrl)
    Q_PROPERTY(QString token MEMBER token)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(QString roomHash MEMBER roomHash)
    Q_PROPERTY(int endReason MEMBER endReason)
    Q_PROPERTY(QString errorCode MEMBER errorCode)
    Q_PROPERTY(bool isProcessingEndChat MEMBER isProcessingEndChat)
public:
    QString topDomain;
    QString returnUrl;
    QString token;
    QString url;
    QString roomHash;
    int endReason = 0;
    QString errorCode;
    bool isProcessingEndChat = false;
};

}  // namespace room
