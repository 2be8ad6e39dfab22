#pragma once

#include <QByteArray>
#include <QString>

namespace store {

// Puts a store's bytes on the device. Tests substitute one that fails.
class StoreWriter {
public:
    virtual ~StoreWriter() = default;
    // True only when the whole content is in place; on false the previous file is unchanged.
    virtual bool write(const QString& filePath, const QByteArray& bytes) = 0;
};

}  // namespace store
