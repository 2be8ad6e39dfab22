#pragma once

#include <gtest/gtest.h>

#include "support/DevserverProcess.h"

// A suite that shares one stand-in service among its tests; each test starts with the
// stand-in's scripts and records cleared.
class DevserverSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server_ = new DevserverProcess;
        ASSERT_TRUE(server_->start());
    }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(server_->reset()); }

    static inline DevserverProcess* server_ = nullptr;
};
