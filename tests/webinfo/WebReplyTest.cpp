/*
 * Follows web requests of both roles from end to end: a trigger goes in, the devserver records the
 * POST and gives its reply, and one success or failure notification comes out. The main test
 * crosses a table of endpoints with a table of replies and derives the expected body from the two.
 * Further tests cover the settings file, which arrives as an XML document, requests that overlap,
 * and replies that come after their run has ended. A scripted reply has to be in place before the
 * request is sent.
 */
#include <QJsonObject>
#include <QTest>
#include <functional>

#include "WebInfoTest.h"
#include "aud/constant/Aud_AppConst.h"
#include "aud/model/Aud_HttpProxy.h"
#include "platform/http/UrlEncodedForm.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_HttpProxy.h"
#include "support/HeldPort.h"

namespace {

using P = Pub_AppConst;
using A = Aud_AppConst;

// One endpoint as the room uses it: how a run asks for it, what the request must carry, and
// how a reply becomes its notification.
struct Endpoint {
    const char* label;
    RoomRole role;
    QString trigger;
    QVariantMap triggerBody;
    QString path;
    QVariantMap requestFields;  // besides "d"
    QString success;
    QString failure;
    QVariantMap reply;        // a successful reply's fields
    QVariantMap successBody;  // what that reply must become
    QStringList failureKeys;  // what a result-0 reply carries; none: it goes without a body
};

const std::vector<Endpoint>& endpoints() {
    // In successBody an invalid QVariant stands for a key the notification has although the reply
    // lacked it. Reply fields that successBody leaves out, such as extra or the reason of
    // PubConnectInfo, must be dropped. The img_url of PublisherInfo is escaped once more by
    // encode, so a single decode has to leave http%3A%2F%2Fx as it is.
    static const std::vector<Endpoint> rows = {
        {"PrepareInfo",
         RoomRole::Publisher,
         P::VIEW_GET_PREPARE_INFO,
         {},
         P::URL_GET_PREPARE_INFO,
         {{"hash", "pub-hash"}, {"device_type", "3"}},
         P::MODEL_SUCCESS_GET_PREPARE_INFO,
         P::MODEL_FAILED_GET_PREPARE_INFO,
         // nick_name travels as nickname; a nickname field of the reply is not taken.
         {{"result", "1"},
          {"reason", "0"},
          {"nick_name", "みさき"},
          {"nickname", "decoy"},
          {"version", "1.2.3"},
          {"extra", "x"}},
         {{"result", "1"}, {"reason", "0"}, {"nickname", "みさき"}, {"version", "1.2.3"}},
         {"result", "reason"}},
        {"WaitInfo",
         RoomRole::Publisher,
         P::VIEW_GET_WAIT_INFO,
         {{"meet_flg", 1}},
         P::URL_GET_WAIT_INFO,
         {{"hash", "pub-hash"}, {"meet_flg", "1"}, {"device_type", "3"}},
         P::MODEL_SUCCESS_GET_WAIT_INFO,
         P::MODEL_FAILED_GET_WAIT_INFO,
         {{"result", "1"}, {"reason", "0"}, {"ghost", "1"}},  // no first_mask: present, absent
         {{"result", "1"}, {"reason", "0"}, {"ghost", "1"}, {"first_mask", QVariant()}},
         {"result", "reason", "ghost", "first_mask"}},
        {"PubConnectInfo",
         RoomRole::Publisher,
         P::VIEW_GET_CONNECT_INFO,
         {},
         P::URL_GET_CONNECT_INFO,
         {{"hash", "pub-hash"}, {"meet_flg", "0"}},
         P::MODEL_SUCCESS_GET_CONNECT_INFO,
         P::MODEL_FAILED_GET_CONNECT_INFO,
         {{"result", "1"},
          {"token", "t"},
          {"url", "127.0.0.1:1935"},
          {"room_hash", "r"},
          {"room_user_hash", "u"},
          {"reason", "3"}},
         {{"result", "1"},
          {"token", "t"},
          {"url", "127.0.0.1:1935"},
          {"room_hash", "r"},
          {"room_user_hash", "u"}},
         {"result", "token", "url", "room_hash", "room_user_hash"}},
        {"AudienceInfo",
         RoomRole::Publisher,
         P::VIEW_GET_AUDIENCE_PROFILE,
         {},
         P::URL_GET_AUDIENCE_INFO,
         {{"aud_hash", "partner-hash"}, {"pub_hash", "pub-hash"}},
         P::MODEL_SUCCESS_GET_AUDIENCE_PROFILE,
         P::MODEL_FAILED_GET_AUDIENCE_PROFILE,
         {{"result", "1"},
          {"reason", "0"},
          {"nick_name", "たろう"},
          {"comment", " hi "},
          {"last_chat_date", "2024-01-01"}},
         {{"result", "1"},
          {"reason", "0"},
          {"nickname", "たろう"},
          {"comment", " hi "},
          {"last_chat_date", "2024-01-01"},
          {"memo", QVariant()}},
         {"result", "reason"}},
        {"AppInfo",
         RoomRole::Audience,
         A::VIEW_GET_APP_INFO,
         {},
         A::URL_GET_APP_INFO,
         {{"hash", "aud-hash"}, {"device_type", "3"}},
         A::MODEL_SUCCESS_GET_APP_INFO,
         A::MODEL_FAILED_GET_APP_INFO,
         {{"result", "1"}, {"reason", "0"}, {"version", "2.0"}},
         {{"version", "2.0"}},
         {}},
        {"AudConnectInfo",
         RoomRole::Audience,
         A::VIEW_GET_CONNECT_INFO,
         {},
         A::URL_GET_CONNECT_INFO,
         {{"aud_hash", "aud-hash"}, {"chat_mode", "6"}, {"pub_hash", "pub-hash"}},
         A::MODEL_SUCCESS_GET_CONNECT_INFO,
         A::MODEL_FAILED_GET_CONNECT_INFO,
         {{"result", "1"}, {"token", "t"}, {"url", "h:1"}, {"room_hash", "r"}},
         {{"result", "1"},
          {"token", "t"},
          {"url", "h:1"},
          {"room_hash", "r"},
          {"room_user_hash", QVariant()}},
         {"result", "token", "url", "room_hash", "room_user_hash"}},
        {"PublisherInfo",
         RoomRole::Audience,
         A::VIEW_GET_PUBLISHER_PROFILE,
         {},
         A::URL_GET_PUBLISHER_INFO,
         {{"hash", "pub-hash"}},
         A::MODEL_SUCCESS_GET_PUBLISHER_PROFILE,
         A::MODEL_FAILED_GET_PUBLISHER_PROFILE,
         {{"result", "1"},
          {"reason", "0"},
          {"nick_name", "みさき"},
          {"age", "24"},
          {"img_url", "http%3A%2F%2Fx"},
          {"hobby", "映画"}},
         {{"result", "1"},
          {"reason", "0"},
          {"nickname", "みさき"},
          {"age", "24"},
          {"url", QVariant()},
          {"img_url", "http%3A%2F%2Fx"},
          {"area", QVariant()},
          {"job", QVariant()},
          {"marriage", QVariant()},
          {"cup", QVariant()},
          {"blood", QVariant()},
          {"height", QVariant()},
          {"face", QVariant()},
          {"hobby", "映画"},
          {"personality", QVariant()},
          {"sociability", QVariant()},
          {"drink", QVariant()},
          {"club_activities", QVariant()},
          {"appearance_day", QVariant()},
          {"appearance_time", QVariant()},
          {"detail_comment", QVariant()}},
         {"result", "reason"}},
    };
    return rows;
}

// What the service answers, and whether the result rule counts it as success.
enum class Answer { Success, Result, Malformed, ServerError, Unreachable };

struct Reply {
    const char* label;
    Answer answer;
    QVariant result;  // for Answer::Result: the result field, invalid when it is left out
    bool success;
};

// The border between failure and success lies between 0.5 and 1.5, so a result is not merely
// tested for being non-zero. Text that is no number, an empty value and a missing field fail as
// well.
const Reply kReplies[] = {
    {"Success", Answer::Success, {}, true},
    {"ResultTwo", Answer::Result, "2", true},
    {"ResultOneAndAHalf", Answer::Result, "1.5", true},
    {"ResultZero", Answer::Result, "0", false},
    {"ResultHalf", Answer::Result, "0.5", false},
    {"ResultNotANumber", Answer::Result, "ok", false},
    {"ResultEmpty", Answer::Result, "", false},
    {"ResultMissing", Answer::Result, QVariant(), false},
    {"Malformed", Answer::Malformed, {}, false},
    {"ServerError", Answer::ServerError, {}, false},
    {"Unreachable", Answer::Unreachable, {}, false},
};

// Keeps failure messages short; without it GoogleTest would print the bytes of the struct.
void PrintTo(const Endpoint& e, std::ostream* os) {
    *os << e.label;
}
void PrintTo(const Reply& r, std::ostream* os) {
    *os << r.label;
}

class WebReplyTest : public WebInfoTest,
                     public ::testing::WithParamInterface<std::tuple<Endpoint, Reply>> {
protected:
    // The publisher's profile request needs a partner viewer in the member list.
    void seedPartner() {
        auto clients = core_->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME);
        auto partner = std::make_shared<Pub_ClientVO>();
        partner->hash = "partner-hash";
        partner->memberType = P::MEMBER_TYPE_AUDIENCE;
        clients->vo.list.push_back(partner);
    }
};

TEST_P(WebReplyTest, EachReplyEndsInItsOneNotification) {
    const auto& [endpoint, reply] = GetParam();
    // Copied because a Result row changes the fields, and the checks below need them as they were
    // sent.
    QVariantMap fields = endpoint.reply;
    QVariantMap launchOverrides;
    // Declared outside the switch so that it lives through the whole request and not just the
    // Unreachable case.
    const HeldPort refusing;
    switch (reply.answer) {
        case Answer::Success:
            break;
        case Answer::Result:
            reply.result.isValid() ? void(fields.insert("result", reply.result))
                                   : void(fields.remove("result"));
            break;
        case Answer::Malformed:
            ASSERT_TRUE(server_->script(endpoint.path, "malformed"));
            break;
        case Answer::ServerError:
            ASSERT_TRUE(server_->script(endpoint.path, "status500"));
            break;
        case Answer::Unreachable:
            // The host is still on the service list, so the request gets past the site root check
            // and fails in the transport.
            launchOverrides.insert("url",
                                   QStringLiteral("http://127.0.0.1:%1").arg(refusing.port()));
            break;
    }
    if (reply.answer == Answer::Success || reply.answer == Answer::Result) {
        // The encoded body is plain ASCII, みさき included, so fromLatin1 loses nothing on the way
        // into the JSON.
        ASSERT_TRUE(server_->script(
            QJsonObject{{"path", endpoint.path},
                        {"body", QString::fromLatin1(http::UrlEncodedForm::encode(fields))}}));
    }

    launch(endpoint.role, launchOverrides);
    // Has to stand between launch and trigger: the list belongs to the launched core, and without
    // an audience record in it the request would not be sent and the wait below would time out.
    if (endpoint.trigger == P::VIEW_GET_AUDIENCE_PROFILE) seedPartner();
    core_->sendNotification(endpoint.trigger, endpoint.triggerBody);
    ASSERT_TRUE(waitForHeard(1));
    QTest::qWait(50);  // a second notification of the same request would show here
    ASSERT_EQ(recorder_->heard().size(), 1u);
    const auto& heard = recorder_->heard().front();

    if (reply.success) {
        QVariantMap expected = endpoint.successBody;
        // The successBody rows hold result 1, but ResultTwo and ResultOneAndAHalf send 2 and 1.5,
        // and the text is passed on as sent. AppInfo's body has no result and must not gain one.
        if (expected.contains("result")) expected.insert("result", fields.value("result"));
        EXPECT_EQ(heard.name, endpoint.success);
        EXPECT_TRUE(heard.hasBody);
        EXPECT_EQ(heard.body, expected);
    } else if (reply.answer == Answer::Result && !endpoint.failureKeys.isEmpty()) {
        QVariantMap expected;
        // value() gives an invalid variant for a key the reply lacks, so the expected body still
        // holds that key: ResultMissing expects result present but invalid, and WaitInfo the same
        // for first_mask.
        for (const QString& key : endpoint.failureKeys) expected.insert(key, fields.value(key));
        EXPECT_EQ(heard.name, endpoint.failure);
        EXPECT_TRUE(heard.hasBody);
        EXPECT_EQ(heard.body, expected);
    } else {
        // Reached when there was no usable reply, and for AppInfo, whose result-0 reply also goes
        // without a body.
        EXPECT_EQ(heard.name, endpoint.failure);
        EXPECT_FALSE(heard.hasBody);
    }

    // The request went to the held port, so the devserver has nothing on record to compare.
    if (reply.answer == Answer::Unreachable) return;
    const QJsonArray sent = requestsTo(endpoint.path);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0]["method"].toString(), "POST");
    QVariantMap posted = sent[0]["fields"].toObject().toVariantMap();
    bool stamped = false;
    // take() also removes d, so that the fields left can be compared exactly. Its value cannot be
    // known beforehand and is only required to be a positive whole number.
    EXPECT_GT(posted.take("d").toString().toLongLong(&stamped), 0);
    EXPECT_TRUE(stamped);
    EXPECT_EQ(posted, endpoint.requestFields);
}

// All 77 pairs of the 7 endpoints and 11 replies run, under names such as WaitInfo_ResultHalf.
INSTANTIATE_TEST_SUITE_P(Endpoints, WebReplyTest,
                         ::testing::Combine(::testing::ValuesIn(endpoints()),
                                            ::testing::ValuesIn(kReplies)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).label) + "_" +
                                    std::get<1>(info.param).label;
                         });

// The settings file is fetched by a direct call on the role's HTTP proxy instead of a
// notification. fetch() launches anew each time, so recorder_ holds only what that fetch led to,
// and path() gives the role's own address.
class SettingsFileTest : public WebInfoTest, public ::testing::WithParamInterface<RoomRole> {
protected:
    void fetch() {
        const bool publisher = GetParam() == RoomRole::Publisher;
        const QString address = server_->siteRoot() + path();
        launch(GetParam());
        if (publisher) {
            core_->retrieveProxy<Pub_HttpProxy>(Pub_HttpProxy::NAME)->getDeveiceSetting(address);
        } else {
            core_->retrieveProxy<Aud_HttpProxy>(Aud_HttpProxy::NAME)->getDeveiceSetting(address);
        }
        ASSERT_TRUE(waitForHeard(1));
    }
    QString path() const {
        return GetParam() == RoomRole::Publisher ? P::URL_GET_DEVICE_SETTING
                                                 : A::URL_GET_DEVICE_SETTING;
    }
};

TEST_P(SettingsFileTest, ArrivesAsADocumentAfterPostingOnlyTheStamp) {
    fetch();
    ASSERT_EQ(recorder_->heard().size(), 1u);
    const auto& heard = recorder_->heard().front();
    // The publisher's constant is compared for both roles, so the audience's notification needs
    // the same string.
    EXPECT_EQ(heard.name, P::MODEL_SUCCESS_GET_DEVICE_SETTING);
    // The document travels under the single key xml, and documentOf() takes it out of the body
    // again.
    EXPECT_EQ(heard.body.keys(), QStringList{"xml"});
    const QDomDocument document = room::RoomHttpProxy::documentOf(heard.body);
    EXPECT_EQ(document.documentElement().tagName(), "setting");
    EXPECT_FALSE(document.documentElement().firstChildElement("cam").isNull());

    const QJsonArray sent = requestsTo(path());
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0]["fields"].toObject().keys(), QStringList{"d"});
}

TEST_P(SettingsFileTest, AnyRootElementWillDoButNotXmlThatDoesNotParse) {
    // The root's name is not checked, so other passes just as setting does. The second body leaves
    // cam unclosed and is not well-formed XML, which must end as a failure without a body.
    for (const auto& [body, accepted] :
         {std::pair{"<other><cam/></other>", true}, std::pair{"<setting><cam></setting>", false}}) {
        ASSERT_TRUE(server_->script(QJsonObject{{"path", path()}, {"body", body}}));
        fetch();
        const auto& heard = recorder_->heard().back();
        if (accepted) {
            EXPECT_EQ(heard.name, P::MODEL_SUCCESS_GET_DEVICE_SETTING);
            EXPECT_EQ(room::RoomHttpProxy::documentOf(heard.body).documentElement().tagName(),
                      "other");
        } else {
            EXPECT_EQ(heard.name, P::MODEL_FAILED_GET_DEVICE_SETTING);
            EXPECT_FALSE(heard.hasBody);
        }
        // Removing the core makes the next fetch() start on a new one, without this round's
        // recorder, which is registered under the same mediator name.
        mvc::Facade::removeCore(core_->multitonKey());
    }
}

INSTANTIATE_TEST_SUITE_P(Roles, SettingsFileTest,
                         ::testing::Values(RoomRole::Publisher, RoomRole::Audience),
                         [](const auto& info) {
                             return info.param == RoomRole::Publisher ? "Pub" : "Aud";
                         });

TEST_F(WebInfoTest, OverlappingRequestsEachRaiseTheirOwnNotification) {
    // The wait info is asked for first but held back until release(), so the prepare info has to
    // overtake it. If the two requests shared one place for their reply, a notification would be
    // lost or carry the wrong name.
    ASSERT_TRUE(server_->script(P::URL_GET_WAIT_INFO, "held"));
    launch(RoomRole::Publisher);
    core_->sendNotification(P::VIEW_GET_WAIT_INFO, {{"meet_flg", 0}});
    core_->sendNotification(P::VIEW_GET_PREPARE_INFO);
    ASSERT_TRUE(waitForHeard(1));
    // Released only once the first notification is in; any sooner, and the order of the two would
    // be left to chance.
    ASSERT_TRUE(server_->release());
    ASSERT_TRUE(waitForHeard(2));
    EXPECT_EQ(recorder_->heard()[0].name, P::MODEL_SUCCESS_GET_PREPARE_INFO);
    EXPECT_EQ(recorder_->heard()[1].name, P::MODEL_SUCCESS_GET_WAIT_INFO);
}

// A reply belongs to the run that asked: once that run is replaced (a relaunch of the role) or
// released (a launch of the other role), its late reply is dropped without a word.
TEST_F(WebInfoTest, AReplyOfAnEndedRunReachesNoLaterRun) {
    const struct {
        const char* label;
        std::function<void(room::RoomApplicationFacade*)> endRun;
    } cases[] = {
        {"relaunch",
         [](room::RoomApplicationFacade* core) {
             // Sends START_UP directly, as launch() would put a new recorder into recorder_ and
             // the check below would not see what the first one heard.
             core->sendNotification(
                 RoomAppConst::START_UP,
                 {{"params", launchRecord(RoomRole::Publisher)},
                  {"navigator", QVariant::fromValue<ui::ViewNavigator*>(nullptr)}});
         }},
        {"release", [](room::RoomApplicationFacade* core) { core->releaseRun(); }},
    };
    for (const auto& c : cases) {
        // Clears the request log of the round before; the count of 1 below would otherwise reach
        // 2.
        ASSERT_TRUE(server_->reset());
        // The delay of 300 ms leaves time to end the run first, and the wait of 600 ms below
        // outlasts it, so a reply let through would have been recorded by then.
        ASSERT_TRUE(server_->script(
            QJsonObject{{"path", P::URL_GET_PREPARE_INFO}, {"mode", "slow"}, {"delay_ms", 300}}));
        launch(RoomRole::Publisher);
        core_->sendNotification(P::VIEW_GET_PREPARE_INFO);
        c.endRun(core_);
        QTest::qWait(600);
        // heard()[0] is read only when the check fails, and then there is an entry; GoogleTest
        // leaves the message unevaluated otherwise.
        EXPECT_TRUE(recorder_->heard().empty()) << c.label << ": " << recorder_->heard()[0].name.toStdString();
        // Shows that the request did go out, so the silence comes from a dropped reply and not
        // from one that was never asked for.
        EXPECT_EQ(requestsTo(P::URL_GET_PREPARE_INFO).size(), 1) << c.label;
        mvc::Facade::removeCore(core_->multitonKey());
    }
}

}  // namespace
