#pragma once

#include <QHash>
#include <memory>

#include "platform/rtmp/MediaSink.h"
#include "platform/rtmp/MediaSource.h"
#include "room/model/StreamSourceProvider.h"

// Installs, for one test, a source per device that only keeps the streams attached to it.
class RecordingStreamSources : public room::StreamSourceProvider {
public:
    class Source : public rtmp::MediaSource {
    public:
        void addSink(rtmp::MediaSink* sink) override { sinks.append(sink); }
        void removeSink(rtmp::MediaSink* sink) override { sinks.removeAll(sink); }
        QList<rtmp::MediaSink*> sinks;
    };

    RecordingStreamSources() : previous_(install(this)) {}
    ~RecordingStreamSources() override { install(previous_); }

    rtmp::MediaSource* camera(media::Camera* camera) override { return sourceOf(camera); }
    rtmp::MediaSource* microphone(media::Microphone* microphone) override {
        return sourceOf(microphone);
    }
    // Streams attached to the device's source.
    int attachedTo(const void* device) const {
        return sources_.contains(device) ? int(sources_.value(device)->sinks.size()) : 0;
    }

private:
    Source* sourceOf(const void* device) {
        auto& source = sources_[device];
        if (!source) source = std::make_shared<Source>();
        return source.get();
    }

    StreamSourceProvider* previous_;
    QHash<const void*, std::shared_ptr<Source>> sources_;
};
