#pragma once

#include <QString>
#include <QVariantMap>

namespace mvc {
class Facade;
}

// Plays the room's buttons and popups by sending the view_ notifications their mediators
// would send, so a test can drive a whole session before those widgets exist.
class SessionHarness {
public:
    explicit SessionHarness(mvc::Facade* core) : core_(core) {}

    // Either role.
    void clickExit();
    void clickVideoSetting();
    void clickCameraSetting(QObject* button);
    void pickCamera(int camIndex);
    void clickMic(bool isOn);
    void clickRefresh();
    void runOutCountDownWithDisconnect();
    // The background timer firing: the shell hands the core its time-out.
    void timeOutInBackground();

    // Publisher.
    void closePrepareExplanation();
    void clickHelp();
    void clickStartWait();
    void clickStartRendezvous();
    void confirmStartWait(int meetFlg);
    void sendOnlineComment(const QString& comment);
    // The exit confirmation answers with the state it was opened with.
    void acceptPublisherExit(int chatMode, int stat);
    void refusePublisherExit(int chatMode, int stat);

    // Audience.
    void acceptAudienceExit();
    void refuseAudienceExit();
    void clickMyQuality(bool isHigh);
    void clickPartnerQuality(bool isHigh);

private:
    void send(const QString& name);
    void send(const QString& name, const QVariantMap& body);
    static QVariantMap publisherExitAnswer(int chatMode, int stat);

    mvc::Facade* core_;
};
