#pragma once

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <vector>

#include "mvc/Mediator.h"
#include "platform/media/StreamPlayer.h"
#include "platform/rtmp/NetConnection.h"
#include "platform/rtmp/NetStream.h"
#include "platform/media/ScopedMediaBackend.h"
#include "platform/runtime/FakeClock.h"
#include "platform/ui/ViewNavigator.h"
#include "pub/Pub_ApplicationFacade.h"
#include "support/DevserverProcess.h"
#include "support/FakeRuntime.h"
#include "support/PopupClicker.h"
#include "support/QtPrinters.h"
#include "support/SessionHarness.h"

// Generous, for runs under load and under the sanitizers.
constexpr int kWaitMs = 10000;

// Every notification of the publisher's core, in the order sent.
class SessionJournal : public mvc::Mediator {
public:
    struct Entry {
        QString name;
        QVariantMap body;
    };
    SessionJournal();
    QStringList listNotificationInterests() const override { return names_; }
    void handleNotification(const mvc::Notification& n) override;

    bool contains(const QString& name) const { return count(name) > 0; }
    int count(const QString& name) const;
    // The body of the last notification of that name; empty when none was sent.
    QVariantMap last(const QString& name) const;
    QStringList names() const;

    std::vector<Entry> entries;

private:
    QStringList names_;
};

// A viewer of its own in the room: plays one stream from the room server and decodes it.
class StreamViewer {
public:
    StreamViewer() : stream_(&connection_), player_(stream_) {}
    // Joins room demo-room with the stand-in's audience token and plays name.
    bool play(quint16 roomPort, const QString& name);
    // Waits for frames decoded video frames; withSound, for some decoded sound as well.
    bool waitForFrames(int frames, int timeoutMs, bool withSound = false);
    media::StreamPlayer& player() { return player_; }
    qint64 soundFrames() { return player_.audioPlayback().framesPlayed(); }

private:
    rtmp::NetConnection connection_;
    rtmp::NetStream stream_;
    media::StreamPlayer player_;
};

// A whole publisher session: the core launched with a navigator shown as the app's default
// screen (240 dpi: the stage at 540 x 960), so the room screen's sequencer drives the real
// commands and proxies against a devserver of the test's own over loopback. Time runs on a fake clock; the devices are synthetic.
class PubSessionTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static QVariantMap launchRecord(const DevserverProcess& server, const QString& hash);
    Pub_ApplicationFacade* launch(const QString& hash = QStringLiteral("pub-hash"));

    // Waits until the core has sent name (at least count times).
    bool waitFor(const QString& name, int count = 1);
    // From the launch to the prepare screen with its explanation up.
    void prepare();
    // From the prepare screen to waiting in the room, published.
    void startWaiting(int meetFlg);
    // Taps the explanation's close button and the start button of the start-wait confirmation
    // that the start-wait bar asks for.
    void closeExplanation();
    void confirmStartWait();
    // The room user hash the web half handed out for this session.
    QString roomUserHash();

    QJsonArray requestsTo(const QString& path);
    QStringList roomCallNames();
    QJsonArray roomCallsNamed(const QString& call);
    bool waitForRoomCall(const QString& call, int count = 1);
    // The record of the first call of that name; empty when there was none.
    QJsonObject firstRecord(const QString& call);

    static const QString kPhp;

    runtime::FakeClock clock;
    FakeRuntime fakeRuntime;
    std::unique_ptr<media::ScopedMediaBackend> media;
    DevserverProcess dev;
    ui::ViewNavigator navigator;

public:
    // The popups on the navigator, for the ending steps of the suites' tables.
    PopupClicker popups{&navigator};

protected:
    Pub_ApplicationFacade* core = nullptr;
    std::shared_ptr<SessionJournal> journal;
    std::unique_ptr<SessionHarness> harness;

private:
    std::optional<QByteArray> savedHosts_;
};
