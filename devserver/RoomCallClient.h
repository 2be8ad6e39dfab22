#pragma once

#include <functional>

#include "platform/rtmp/CallClient.h"

// Hands every call of one room connection to the room service: the stand-in offers every name,
// so that no call of the app is refused, and records what it does not answer.
class RoomCallClient : public rtmp::CallClient {
public:
    using Sink = std::function<void(const QString& name, const QVariantList& args)>;

    explicit RoomCallClient(Sink sink) : sink_(std::move(sink)) {}

    bool hasMethod(const QString&) const override { return true; }
    void invoke(const QString& name, const QVariantList& args) override { sink_(name, args); }

private:
    Sink sink_;
};
