#pragma once

#include "platform/store/StoreWriter.h"

// A device that refuses every write and touches nothing.
class FailingWriter : public store::StoreWriter {
public:
    bool write(const QString&, const QByteArray&) override { return false; }
};
