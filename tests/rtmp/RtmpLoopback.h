#pragma once

#include <QTest>
#include <functional>
#include <memory>

#include "platform/rtmp/CallTable.h"
#include "platform/rtmp/MediaSink.h"
#include "platform/rtmp/MediaSource.h"
#include "platform/rtmp/NetConnection.h"
#include "platform/rtmp/Server.h"

namespace rtmp::test {

inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000) {
    return QTest::qWaitFor(condition, timeoutMs);
}

// Collects the status codes a connection, stream or shared object reports.
struct StatusLog {
    QStringList codes;
    QVariantMap last;
    template <class Source>
    void watch(Source* source) {
        QObject::connect(source, &Source::netStatus, [this](const QVariantMap& info) {
            codes.append(info.value(u"code"_qs).toString());
            last = info;
        });
    }
    bool has(const QString& code) const { return codes.contains(code); }
};

// A media source driven by the test.
class FakeSource : public MediaSource {
public:
    void addSink(MediaSink* sink) override { sinks.append(sink); }
    void removeSink(MediaSink* sink) override { sinks.removeAll(sink); }
    void emitFrame(const MediaFrame& frame) {
        for (MediaSink* sink : QList<MediaSink*>(sinks)) sink->onMediaFrame(frame);
    }
    QList<MediaSink*> sinks;
};

// Our server on a loopback port and a client connection to it.
class Loopback {
public:
    Loopback() { server.listen(); }

    QString url(const QString& path = u"room/abc"_qs) const {
        return u"rtmp://127.0.0.1:%1/%2"_qs.arg(server.port()).arg(path);
    }

    // Connects a new client and returns it with its server side.
    std::unique_ptr<NetConnection> connectClient(StatusLog& log, ServerConnection** side = nullptr,
                                                 const QVariantList& extra = {}) {
        auto client = std::make_unique<NetConnection>();
        log.watch(client.get());
        ServerConnection* accepted = nullptr;
        auto hook = QObject::connect(&server, &Server::clientConnected,
                                     [&](ServerConnection* c) { accepted = c; });
        client->connect(url(), extra);
        waitUntil([&] { return !log.codes.isEmpty() && accepted; });
        QObject::disconnect(hook);
        if (side) *side = accepted;
        return client;
    }

    Server server;
};

// A publishing and a playing client of one loopback server.
struct TwoClients {
    Loopback loop;
    StatusLog publisherLog;
    StatusLog playerLog;
    std::unique_ptr<NetConnection> publisher = loop.connectClient(publisherLog);
    std::unique_ptr<NetConnection> player = loop.connectClient(playerLog);
};

}  // namespace rtmp::test
