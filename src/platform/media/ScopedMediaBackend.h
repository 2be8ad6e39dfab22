#pragma once

#include <memory>

#include "platform/media/MediaBackend.h"
#include "platform/media/SyntheticMediaBackend.h"

namespace media {

// Installs a backend for one scope (a test) and puts back the previous one afterwards.
class ScopedMediaBackend {
public:
    explicit ScopedMediaBackend(std::unique_ptr<MediaBackend> backend);
    // A synthetic backend that follows script.
    explicit ScopedMediaBackend(const SyntheticMediaBackend::Script& script = {});
    ~ScopedMediaBackend();
    ScopedMediaBackend(const ScopedMediaBackend&) = delete;
    ScopedMediaBackend& operator=(const ScopedMediaBackend&) = delete;

    MediaBackend& backend() const { return *backend_; }
    // Only for a scope made from a script.
    SyntheticMediaBackend& synthetic() const { return *synthetic_; }

private:
    MediaBackend* backend_;
    SyntheticMediaBackend* synthetic_ = nullptr;
    std::unique_ptr<MediaBackend> previous_;
};

}  // namespace media
