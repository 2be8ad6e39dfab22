#pragma once

#include "platform/store/StoreWriter.h"

namespace store {

// Writes through a temporary file renamed over the old one, so a write that fails half-way
// (full disk, killed process) never leaves a truncated store behind.
class SaveFileWriter : public StoreWriter {
public:
    bool write(const QString& filePath, const QByteArray& bytes) override;
};

}  // namespace store
