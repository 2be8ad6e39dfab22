#pragma once

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <memory>

#include "AnswerRecorder.h"
#include "aud/Aud_ApplicationFacade.h"
#include "aud/constant/Aud_AppConst.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "platform/media/ScopedMediaBackend.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "support/DevserverProcess.h"

// Both room cores with a run's proxies registered as a launch registers them (publisher hash
// "me"; viewer "viewer" of performer "perf" in chat mode 4), every model_ and controller_
// answer recorded, and one stand-in service for the whole suite.
class RoomCommandFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    Pub_ClientVO& pubMe();
    Aud_ClientVO& audMe();
    std::shared_ptr<Pub_ClientVO> addAudienceMember(const QString& roomUserHash);

    // The stand-in's own connect info for the role, as its web half hands it out.
    QVariantMap connectInfo(mvc::Facade& core) const;
    // Connects the core to the stand-in, opens its broadcast channel and waits for both, then
    // has the room send the own add-client record and waits for it: the core is in the room.
    bool join(mvc::Facade& core);

    // Answers heard by the core since the last clear, by name.
    std::vector<AnswerRecorder::Answer> heard(mvc::Facade& core, const QString& name) const;
    bool waitForHeard(mvc::Facade& core, const QString& name, int timeoutMs = 5000) const;
    void clearHeard();
    // The stand-in's recorded calls of that name, oldest first.
    static QJsonArray callsNamed(const QString& name);
    static bool waitForCall(const QString& name, int count = 1, int timeoutMs = 5000);

    static inline DevserverProcess* server_ = nullptr;
    media::ScopedMediaBackend media_;
    Pub_ApplicationFacade* pub = nullptr;
    Aud_ApplicationFacade* aud = nullptr;
    std::shared_ptr<AnswerRecorder> pubHeard;
    std::shared_ptr<AnswerRecorder> audHeard;
};
