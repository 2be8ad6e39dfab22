#pragma once

#include "support/FakeRuntime.h"

// A fake runtime that reports the installed version the test gives it.
class VersionedRuntime : public FakeRuntime {
public:
    QString version() const override { return version_; }
    void setVersion(const QString& version) { version_ = version; }

private:
    QString version_ = QStringLiteral("1.0.0");
};
