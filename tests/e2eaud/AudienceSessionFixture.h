#pragma once

#include <gtest/gtest.h>

#ifdef PELIVO_DEVSERVER

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "mvc/Mediator.h"
#include "platform/media/ScopedMediaBackend.h"
#include "platform/ui/ViewNavigator.h"
#include "support/DevserverProcess.h"
#include "support/FakeRuntime.h"
#include "support/PopupClicker.h"
#include "support/SessionHarness.h"

namespace component {
class CustomVideo;
}
namespace mvc {
class Facade;
}
namespace rtmp {
class NetStream;
}
namespace media {
class StreamPlayer;
}

// Writes down every model_, controller_ and view_ notification of a core, in arrival order.
class SessionJournal : public mvc::Mediator {
public:
    struct Heard {
        QString name;
        QVariantMap body;
    };
    SessionJournal(const QString& name, QStringList interests)
        : Mediator(name), interests_(std::move(interests)) {}
    QStringList listNotificationInterests() const override { return interests_; }
    void handleNotification(const mvc::Notification& notification) override;

    const std::vector<Heard>& heard() const { return heard_; }
    int count(const QString& name) const;
    // The body of the last one of that name; none when it never came.
    std::optional<QVariantMap> last(const QString& name) const;

private:
    QStringList interests_;
    std::vector<Heard> heard_;
};

// A whole viewer's session over loopback: the audience core started with a shown navigator
// against its own stand-in service, the harness playing the room's widgets and popups.
class AudienceSessionFixture : public ::testing::Test {
public:
    static constexpr int kWaitMs = 10000;
    static inline const QString kViewerRoomUser = QStringLiteral("demo-room-user-audience");
    static inline const QString kPerformerRoomUser = QStringLiteral("demo-room-user-publisher");
    static inline const QString kPerformerKey = QStringLiteral("live_demo-room-user-publisher");

    void SetUp() override;
    void TearDown() override;
    // The arguments the test's stand-in starts with.
    virtual QStringList devserverArguments() const { return {}; }

    // The launch record of a viewer's page, each override replacing its key.
    QVariantMap launchRecord(const QVariantMap& overrides = {}) const;
    mvc::Facade* launch(const QVariantMap& overrides = {});
    // Launches the audience core with exactly that record.
    mvc::Facade* launchAs(const QVariantMap& record);
    // The server announces the performer to the viewer when it joins, after the viewer.
    void announcePerformerOnJoin();
    // Launches and waits until the viewer has started its chat and asked its point info.
    mvc::Facade* join(const QVariantMap& overrides = {});

    // The records of the calls of that name the room server received, once there are at
    // least count of them (fewer when the wait ran out).
    QList<QJsonObject> callsOf(const QString& name, qsizetype count = 1);
    QStringList callNames();
    // The web requests received on path.
    QJsonArray requestsTo(const QString& path);
    bool waitForHeard(const QString& name, int count = 1);
    // Waits for the end screen to replace the room screen.
    bool waitForEndScreen();
    // Waits until the video has shown count more pictures.
    static bool picturesArrive(component::CustomVideo* video, int count);
    // A performer's stream (test pattern and tone) published under key on the room.
    void publishPerformerStream(const QString& key);
    // Decodes what stream receives from now on, for the rest of the test; attach before the
    // play starts, since the codec configuration comes first.
    media::StreamPlayer* watch(rtmp::NetStream* stream);
    // Waits for count decoded pictures; the count reached.
    qint64 framesOn(media::StreamPlayer* player, qint64 count);
    void broadcast(const QString& name, const QVariantMap& record);
    void push(const QString& name, const QVariantMap& record);
    void setEnvironment(const char* name, const QByteArray& value);

    DevserverProcess dev;
    FakeRuntime fakeRuntime;
    media::ScopedMediaBackend media;
    ui::ViewNavigator navigator;
    PopupClicker popups{&navigator};
    mvc::Facade* core = nullptr;
    std::shared_ptr<SessionJournal> journal;
    SessionHarness harness{nullptr};

private:
    std::vector<std::pair<const char*, std::optional<QByteArray>>> savedEnvironment_;
    std::vector<std::unique_ptr<QObject>> owned_;
    int savedDpi_ = 0;
};

#endif
