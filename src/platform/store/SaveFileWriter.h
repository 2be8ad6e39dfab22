#pragma once

#include <QFileDevice>

#include "platform/store/StoreWriter.h"

namespace store {

// Writes through a temporary file renamed over the old one, so a write that fails half-way
// (full disk, killed process) never leaves a truncated store behind.
class SaveFileWriter : public StoreWriter {
public:
    // With permissions, every file written gets exactly those (a store holding a credential
    // asks for its owner alone); without, the file keeps the permissions it had.
    explicit SaveFileWriter(QFileDevice::Permissions permissions = {})
        : permissions_(permissions) {}

    bool write(const QString& filePath, const QByteArray& bytes) override;

private:
    QFileDevice::Permissions permissions_;
};

}  // namespace store
