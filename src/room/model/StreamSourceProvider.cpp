/*
 * Keeps one process-wide pointer to the provider in use and falls back to a default whose devices
 * have no source.
 */
#include "room/model/StreamSourceProvider.h"

namespace room {

namespace {

// Returned by reference so that install can overwrite it.
StreamSourceProvider*& installed() {
    static StreamSourceProvider* provider = nullptr;
    return provider;
}

}  // namespace

rtmp::MediaSource* StreamSourceProvider::camera(media::Camera*) {
    return nullptr;
}

rtmp::MediaSource* StreamSourceProvider::microphone(media::Microphone*) {
    return nullptr;
}

StreamSourceProvider& StreamSourceProvider::instance() {
    static StreamSourceProvider fallback;
    // Chosen anew on each call, so a reference kept across an install may name the replaced
    // provider.
    return installed() ? *installed() : fallback;
}

StreamSourceProvider* StreamSourceProvider::install(StreamSourceProvider* provider) {
    StreamSourceProvider* previous = installed();
    installed() = provider;
    return previous;
}

}  // namespace room
