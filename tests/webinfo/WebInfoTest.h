#pragma once

#include <gtest/gtest.h>

#include <QJsonArray>
#include <memory>
#include <optional>

#include "NotificationRecorder.h"
#include "VersionedRuntime.h"
#include "platform/ui/ViewNavigator.h"
#include "room/RoomApplicationFacade.h"
#include "support/DevserverProcess.h"

enum class RoomRole { Publisher, Audience };

inline void PrintTo(RoomRole role, std::ostream* os) {
    *os << (role == RoomRole::Publisher ? "publisher" : "audience");
}

// A room core launched against the devserver over loopback, with its model_ and controller_
// notifications recorded. Service hosts are set to the loopback address; both that and the
// version setting are put back after each test.
class WebInfoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The launch record a role's page would send, its site root the devserver's.
    static QVariantMap launchRecord(RoomRole role);
    // Starts a run of the role with launchRecord(role), each override replacing its key or,
    // when invalid, leaving the key out.
    room::RoomApplicationFacade* launch(RoomRole role, const QVariantMap& overrides = {});

    void setEnvironment(const char* name, const QByteArray& value);
    bool waitForHeard(size_t count, int timeoutMs = 10000) const;
    // Requests the devserver received on path, oldest first.
    static QJsonArray requestsTo(const QString& path);

    static inline DevserverProcess* server_ = nullptr;
    VersionedRuntime runtime_;
    ui::ViewNavigator navigator_;
    std::shared_ptr<NotificationRecorder> recorder_;
    room::RoomApplicationFacade* core_ = nullptr;

private:
    std::vector<std::pair<const char*, std::optional<QByteArray>>> savedEnvironment_;
};
