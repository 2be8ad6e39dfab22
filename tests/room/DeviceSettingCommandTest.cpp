/*
 * Feeds device setting XML to the cores and checks what lands in their device records. The table
 * tests parse a literal, save it through one notification per role and pass both records to the
 * row's check. With PELIVO_DEVSERVER defined, further tests let the publisher fetch the file from
 * the local development server. Fetching and saving are separate notifications, so the fetched
 * document reaches the record only once the test sends it on.
 */
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QTest>
#include <functional>

#include "RoomCores.h"
#include "room/model/RoomHttpProxy.h"
#include "shared/model/vo/RecordFields.h"
#include "support/DevserverSuite.h"
#include "support/QtPrinters.h"

namespace {

using C = Pub_AppConst;
using Check = std::function<void(const room::RoomDeviceVO&)>;

// The result of setContent is dropped on purpose of the table: text that does not parse still
// yields a document to save, which the NoDocumentChangesNothing row needs.
QDomDocument parsed(const QByteArray& xml) {
    QDomDocument document;
    document.setContent(xml);
    return document;
}

// QVariant has no constructor for QDomDocument, so the document is wrapped with fromValue.
QVariantMap saveBody(const QDomDocument& document) {
    return {{"xml", QVariant::fromValue(document)}};
}

struct SettingCase {
    const char* name;
    QByteArray xml;
    // Takes the record type shared by both roles, so one lambda can check the publisher and the
    // audience.
    Check check;
};

class HostileSettingTest : public ::testing::TestWithParam<SettingCase> {};

// Every case is saved in both roles; the success follows whatever the file held.
TEST_P(HostileSettingTest, RecordTakesOnlyWhatTheRulesAllow) {
    const SettingCase& c = GetParam();
    RoomCores cores({}, {C::CONTROLLER_SUCCESS_SAVE_DEVICE_SETTING});
    const QDomDocument document = parsed(c.xml);
    cores.pub->sendNotification(C::VIEW_SAVE_DEVICE_SETTING, saveBody(document));
    cores.aud->sendNotification(C::VIEW_SAVE_DEVICE_SETTING, saveBody(document));
    // The records are read straight after sending, without running the event loop, so saving has
    // to be finished when sendNotification returns.
    c.check(cores.pubDevices().vo);
    c.check(cores.audDevices().vo);
    // One success per role is expected even for a file that does not parse or holds nothing
    // usable.
    EXPECT_EQ(cores.pubAnswers->answers().size(), 1u);
    EXPECT_EQ(cores.audAnswers->answers().size(), 1u);
}

// XML needs a single root element; its name is free, as the row with the root "anything" shows.
QByteArray wrap(const QByteArray& inner) {
    return "<setting>" + inner + "</setting>";
}

// Number fields start at 0 in a fresh record, so an expected 0 can mean that an entry was ignored.
// Rows about ignored entries therefore use values other than 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileSettingTest,
    ::testing::Values(
        SettingCase{"LaterEntryWins",
                    wrap("<cam><high><entry name='cam_width' value='320'/>"
                         "<entry name='cam_width' value='800'/></high></cam>"),
                    [](const auto& r) { EXPECT_EQ(r.camWidthHigh, 800); }},
        SettingCase{"EntriesOutsideTheTiersAreIgnored",
                    wrap("<cam><entry name='cam_width' value='1'/><medium>"
                         "<entry name='cam_width' value='2'/></medium></cam>"
                         "<x><cam><high><entry name='cam_width' value='3'/></high></cam></x>"
                         "<entry name='mic_gain' value='4'/>"),
                    [](const auto& r) {
                        // Width 1 has no tier, 2 sits in "medium", which is not a tier, and 3 has
                        // its cam one level too deep. Gain 4 lies outside mic. The differing
                        // values tell which entry slipped through if this fails.
                        EXPECT_EQ(r.camWidthHigh, 0);
                        EXPECT_EQ(r.micGain, 0);
                    }},
        SettingCase{"DeepEntriesAndEveryTierAndAnyRootName",
                    "<anything><cam><low><group><entry name='cam_fps' value='7'/></group></low>"
                    "<normal><entry name='cam_keyframe' value='12'/></normal></cam>"
                    "<cam><high><entry name='cam_bandwidth' value='9000'/></high></cam>"
                    "</anything>",
                    [](const auto& r) {
                        // The tier picks the field: cam_fps under low fills camFpsLow, even
                        // through the extra group element. The second cam element is read as well
                        // as the first.
                        EXPECT_EQ(r.camFpsLow, 7);
                        EXPECT_EQ(r.camKeyFrameIntervalNormal, 12);
                        EXPECT_EQ(r.camBandwidthHigh, 9000);
                    }},
        SettingCase{"NumbersAreCutTowardZeroAndNonNumbersGiveZero",
                    wrap("<cam><high><entry name='cam_width' value='640.9'/>"
                         "<entry name='cam_height' value='-3.7'/>"
                         "<entry name='cam_fps' value='fast'/>"
                         "<entry name='cam_quality'/>"
                         "<entry name='cam_keyframe' value='1e20'/></high></cam>"
                         "<mic><entry name='mic_quality' value=' 5 '/></mic>"),
                    [](const auto& r) {
                        // 640.9 becomes 640 and -3.7 becomes -3, not -4. The word "fast" and the
                        // entry without a value both give 0.
                        EXPECT_EQ(r.camWidthHigh, 640);
                        EXPECT_EQ(r.camHeightHigh, -3);
                        EXPECT_EQ(r.camFpsHigh, 0);
                        EXPECT_EQ(r.camQualityHigh, 0);
                        // 1e20 does not fit an int, so the expected value comes from toInteger
                        // itself: the row asks for the same conversion, not for a certain number.
                        EXPECT_EQ(r.camKeyFrameIntervalHigh,
                                  shared::RecordFields::toInteger(QStringLiteral("1e20")));
                        // Blanks around a number are dropped, so " 5 " gives 5.
                        EXPECT_EQ(r.micQuality, 5);
                    }},
        SettingCase{"FlagsAreTrueOnlyForTheExactText",
                    wrap("<mic><entry name='mic_setLoopBack' value='TRUE'/>"
                         "<entry name='mic_setUseEchoSuppression' value='true'/></mic>"),
                    [](const auto& r) {
                        // The comparison minds case: "TRUE" counts as false.
                        EXPECT_FALSE(r.micSetLoopBack);
                        EXPECT_TRUE(r.micSetUseEchoSuppression);
                    }},
        SettingCase{"NamesMatchExactlyAndUnknownOnesAreIgnored",
                    wrap("<cam><high><entry name='Cam_Width' value='5'/>"
                         "<entry name='camWidthHigh' value='6'/>"
                         "<entry name='isMe' value='true'/></high></cam>"
                         "<mic><entry name='micGain' value='7'/>"
                         "<entry name='mic_codec' value=' Speex '/></mic>"),
                    [](const auto& r) {
                        // camWidthHigh and micGain are names of record fields, not of file
                        // entries, so they set nothing; Cam_Width fails on its capitals.
                        EXPECT_EQ(r.camWidthHigh, 0);
                        EXPECT_EQ(r.micGain, 0);
                        // Text keeps its blanks, unlike the numbers in the row above.
                        EXPECT_EQ(r.micCodec, " Speex ");
                    }},
        SettingCase{"WithoutMicGainTheGainStaysZero",
                    wrap("<mic><entry name='mic_rate' value='16'/></mic>"),
                    [](const auto& r) {
                        EXPECT_EQ(r.micGain, 0);
                        EXPECT_EQ(r.micRate, 16);
                    }},
        SettingCase{"NoDocumentChangesNothing", "not xml <",
                    [](const auto& r) {
                        EXPECT_EQ(r.camWidthHigh, 0);
                        // isNull is stricter than isEmpty: a codec overwritten with a non-null
                        // empty text would fail here.
                        EXPECT_TRUE(r.micCodec.isNull());
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

#ifdef PELIVO_DEVSERVER

class DeviceSettingFetchTest : public DevserverSuite {
protected:
    void SetUp() override {
        DevserverSuite::SetUp();
        // Read before it is overwritten, since the variable belongs to the whole process and
        // TearDown writes this value back.
        previousHosts_ = qgetenv("PELIVO_SERVICE_HOSTS");
        qputenv("PELIVO_SERVICE_HOSTS", "127.0.0.1");
    }
    void TearDown() override { qputenv("PELIVO_SERVICE_HOSTS", previousHosts_); }

    // The settings file the publisher's fetch brings, or a null document on failure.
    static QDomDocument fetchAsPublisher(RoomCores& cores) {
        // The domain has to be set before the notification, so that the fetch goes to the
        // development server.
        cores.pub->retrieveProxy<Pub_SystemParamProxy>(Pub_SystemParamProxy::NAME)->vo.topDomain =
            server_->siteRoot();
        cores.pub->sendNotification(C::VIEW_GET_DEVICE_SETTING);
        // The answer comes over the network, so the event loop runs until the first one is there,
        // for at most five seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !cores.pubAnswers->answers().empty(); }, 5000));
        // ASSERT macros cannot be used in a function that returns a value, so an empty list is
        // caught here before front() is called on it.
        if (cores.pubAnswers->answers().empty()) return {};
        return room::RoomHttpProxy::documentOf(cores.pubAnswers->answers().front().body);
    }

    QByteArray previousHosts_;
};

TEST_F(DeviceSettingFetchTest, TheServicesFileFillsEveryTierAndTheMicrophone) {
    // Listening for the failure too ends the wait early when the fetch fails, instead of running
    // into the timeout.
    RoomCores cores({}, {C::MODEL_SUCCESS_GET_DEVICE_SETTING, C::MODEL_FAILED_GET_DEVICE_SETTING});
    const QDomDocument document = fetchAsPublisher(cores);
    ASSERT_EQ(cores.pubAnswers->answers().front().name, C::MODEL_SUCCESS_GET_DEVICE_SETTING);
    cores.pub->sendNotification(C::VIEW_SAVE_DEVICE_SETTING, saveBody(document));

    const auto& r = cores.pubDevices().vo;
    // Comparing a tier as one tuple shows its values together when one of them differs.
    EXPECT_EQ(std::tuple(r.camWidthHigh, r.camHeightHigh, r.camFpsHigh, r.camQualityHigh,
                         r.camKeyFrameIntervalHigh),
              std::tuple(640, 480, 15, 80, 15));
    EXPECT_EQ(std::tuple(r.camWidthNormal, r.camHeightNormal, r.camQualityNormal),
              std::tuple(480, 360, 70));
    EXPECT_EQ(std::tuple(r.camWidthLow, r.camHeightLow, r.camFpsLow, r.camKeyFrameIntervalLow),
              std::tuple(320, 240, 10, 10));
    EXPECT_EQ(r.micGain, 60);
    EXPECT_EQ(r.micRate, 16);
    EXPECT_TRUE(r.micSetUseEchoSuppression);
    EXPECT_FALSE(r.micSetLoopBack);
    EXPECT_EQ(r.micCodec, "opus");
    EXPECT_EQ(
        std::tuple(r.micQuality, r.micSilenceLevel, r.micSilenceTimeout, r.micFramesPerPacket),
        std::tuple(6, 0, 2000, 2));
    // A single request after both steps shows that saving made none of its own.
    const QJsonArray requests = server_->requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.at(0)["path"].toString(), "/sp/publisher/app/chat/xml/setting.xml");
}

TEST_F(DeviceSettingFetchTest, AMalformedFileIsTheFailure) {
    // Scripted before the fetch, for the path that the test above sees requested.
    ASSERT_TRUE(server_->script("/sp/publisher/app/chat/xml/setting.xml", "malformed"));
    RoomCores cores({}, {C::MODEL_SUCCESS_GET_DEVICE_SETTING, C::MODEL_FAILED_GET_DEVICE_SETTING});
    fetchAsPublisher(cores);
    // Exactly one answer rules out a success reported next to the failure.
    ASSERT_EQ(cores.pubAnswers->answers().size(), 1u);
    EXPECT_EQ(cores.pubAnswers->answers().front().name, C::MODEL_FAILED_GET_DEVICE_SETTING);
    EXPECT_TRUE(cores.pubAnswers->answers().front().body.isEmpty());
}

#endif

}  // namespace
