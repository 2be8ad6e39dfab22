/*
 * Swaps the installed backend for an object's lifetime and keeps a plain pointer to the new one.
 */
#include "platform/media/ScopedMediaBackend.h"

namespace media {

// backend_ is declared before previous_, so the pointer is read before the move empties the
// argument.
ScopedMediaBackend::ScopedMediaBackend(std::unique_ptr<MediaBackend> backend)
    : backend_(backend.get()), previous_(MediaBackend::install(std::move(backend))) {}

ScopedMediaBackend::ScopedMediaBackend(const SyntheticMediaBackend::Script& script)
    : ScopedMediaBackend(std::make_unique<SyntheticMediaBackend>(script)) {
    synthetic_ = static_cast<SyntheticMediaBackend*>(backend_);
}

ScopedMediaBackend::~ScopedMediaBackend() {
    MediaBackend::install(std::move(previous_));
}

}  // namespace media
