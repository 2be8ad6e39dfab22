/*
 * Pins down the app's fixed vocabulary: the notification names, some texts and settings, and which
 * command serves which notification. The expected tables are written out as literal values instead
 * of through the constants, so a changed constant or registration fails here until its row is
 * changed too. The first tests read constants only; the fixture near the end creates the named
 * core and removes it after each test.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

#include "app/ApplicationFacade.h"
#include "app/constant/AppConst.h"
#include "app/constant/MsgConst.h"

namespace {

// The names whose value is not the identifier in lower case, and their values.
const QMap<QString, QString>& spelledApart() {
    // Built once on the first call and kept for the whole run, so the returned reference stays
    // valid.
    static const QMap<QString, QString> names{
        {"STARTUP", "startUp"},
        {"VIEW_SHOW_REGIST_NO_HANDLE_ERROR", "view_show_registe_no_handle_error"},
        {"VIEW_REQUEST_CHANGE_CAMERA_ON_OFF", "view_request_change_camera_On_Off"},
    };
    return names;
}

TEST(AppVocabulary, EveryValueIsItsIdentifierLowerCasedButThreeSpelledApart) {
    QSet<QString> values;
    for (const auto& [identifier, value] : AppConst::notificationNames()) {
        const QString id = QString::fromLatin1(identifier);
        // The second argument is the fallback for names not listed above: VIEW_EXIT must be
        // "view_exit", whereas STARTUP is found in the map and must be "startUp".
        EXPECT_EQ(value, spelledApart().value(id, id.toLower())) << identifier;
        // Commands are looked up by value, so two identifiers sharing one would trigger each
        // other's command.
        EXPECT_FALSE(values.contains(value)) << value.toStdString() << " twice";
        values.insert(value);
    }
}

TEST(AppVocabulary, NamesPerKind) {
    QMap<QString, int> kinds;
    for (const auto& entry : AppConst::notificationNames()) {
        const QString id = QString::fromLatin1(entry.first);
        const QString kind = id.section(u'_', 0, 0);
        // The kind is the text before the first underscore: VIEW_EXIT counts as VIEW. Names with
        // another beginning, such as STARTUP, are counted together as "life". A new name needs its
        // count raised in the expected map below.
        kinds[kind == u"VIEW" || kind == u"MODEL" || kind == u"CONTROLLER" ? kind : "life"]++;
    }
    const QMap<QString, int> expected{{"life", 6}, {"VIEW", 70}, {"MODEL", 46}, {"CONTROLLER", 9}};
    EXPECT_EQ(kinds, expected);
}

// Every value of the wait setting means one thing: a positive number of milliseconds, or else
// the default, so that no value makes one wait unbounded and another fail at once.
TEST(AppVocabulary, TheWaitIsAPositiveNumberOfMillisecondsOrTheDefault) {
    const struct {
        const char* value;
        int ms;
    } cases[] = {{"250", 250}, {" 1 ", 1},   {"0", 15000},   {"-5", 15000},
                 {"", 15000},  {"x", 15000}, {"1.5", 15000}, {"99999999999", 15000}};
    // The variable changes in every round, so the setting has to be read anew on each call; a
    // value remembered from the first round would fail the second. Blanks around a number are
    // accepted, but "1.5" and a number beyond the int range are not numbers here and give the
    // default.
    for (const auto& c : cases) {
        qputenv("PELIVO_WAIT_TIMEOUT_MS", c.value);
        EXPECT_EQ(AppConst::WAIT_TIMEOUT_MS(), c.ms) << c.value;
    }
    // Unsetting it covers the case of no setting at all, and keeps the last value from reaching
    // other tests in the same process.
    qunsetenv("PELIVO_WAIT_TIMEOUT_MS");
    EXPECT_EQ(AppConst::WAIT_TIMEOUT_MS(), 15000);
}

TEST(AppVocabulary, ValuesAndTextsTheModeRelies) {
    EXPECT_EQ(AppConst::SO_NAME, u"scobj");
    EXPECT_EQ(AppConst::SO_LOCAL_PATH, u"/");
    // Only the scheme and the path are fixed here; the host between them is left open.
    EXPECT_TRUE(AppConst::URL_CONNECT_INFO().startsWith(u"https://"));
    EXPECT_TRUE(AppConst::URL_CONNECT_INFO().endsWith(u"/apps/xml/connect_info.xml"));
    EXPECT_FALSE(AppConst::PASSKEY().isEmpty());
    EXPECT_EQ(AppConst::DEFAULT_CAMERA, u"1");
    EXPECT_EQ(AppConst::DEVICE_TYPE_ANDROID, 3);
    EXPECT_EQ(AppConst::COLOR_REPORT_BACKGROUND, 0xC55B7D);
    EXPECT_EQ(AppConst::REPLACE_WORD, u"?");
    EXPECT_EQ(MsgConst::MSG_FAILED_GET_CONNECT_INFO,
              u"接続に失敗しました。\nインターネット環境を確認してください");
    EXPECT_EQ(MsgConst::DEFAULT_CHAT_TEXT, u"Input text here...");
    EXPECT_TRUE(MsgConst::CONNECT_FAILED.startsWith(u"サーバーから切断されました\n\n"));
}

// Each served notification by the class that serves it.
const QMap<QString, QString>& registrationTable() {
    // The keys are the values that are sent, not the identifiers, so the spelling with capitals in
    // "view_request_change_camera_On_Off" matters.
    static const QMap<QString, QString> rows{
        {"startUp", "StartUpCommand"},
        {"view_check_local_client_info", "CheckLocalClientInfoCommand"},
        {"view_save_register_info", "SaveRegisterInfoCommand"},
        {"view_get_connect_info", "GetConnectInfoCommand"},
        {"view_connect_server", "ConnectServerCommand"},
        {"view_request_add_client", "RequestAddClientCommand"},
        {"view_request_register_online", "RequestRegisterOnlineCommand"},
        {"view_request_online_users", "RequestOnlineUsersCommand"},
        {"view_request_offline", "RequestOfflineCommand"},
        {"view_disconnect_server", "DisconnectServerCommand"},
        {"view_add_block_user", "AddBlockUserCommand"},
        {"view_request_send_report", "RequestSendReportCommand"},
        {"view_request_chat_call", "RequestChatCallCommand"},
        {"view_request_stop_chat_call", "RequestStopChatCallCommand"},
        {"view_request_answer_chat_call", "RequestAnswerChatCallCommand"},
        {"view_get_device_permission", "GetDevicePermissionCommand"},
        {"view_publish_start", "PublishStartCommand"},
        {"view_publish_video", "PublishVideoCommand"},
        {"view_publish_audio", "PublishAudioCommand"},
        {"view_play_start", "PlayStartCommand"},
        {"view_request_send_message", "RequestSendMessageCommand"},
        {"view_set_mic_on_off", "SetMicOnOffCommand"},
        {"view_request_change_camera_On_Off", "RequestChangeCameraOnOffCommand"},
        {"view_get_camera_info", "GetCameraInfoCommand"},
        {"view_request_change_camera", "RequestChangeCameraCommand"},
        {"view_request_change_camera_rotation", "RequestChangeCameraRotationCommand"},
        {"view_request_end_chat", "RequestEndChatCommand"},
        {"view_end_video_chat", "EndVideoChatCommand"},
        {"deactivate", "DeactivateCommand"},
        {"active", "ActiveCommand"},
        {"active_timeout", "ActiveTimeOutCommand"},
        {"deactive_timeout", "DeactiveTimeOutCommand"},
        {"view_adjust_camera_size", "AdjustCameraSizeCommand"},
        {"view_exit", "ExitCommand"},
        {"close_process", "CloseProcessCommand"},
    };
    return rows;
}

// A new fixture object is made for each test, so the core is fetched before the test's body and
// removed after it. Without the removal, the core would stay registered under its name for
// whatever test runs next.
class AppRegistration : public ::testing::Test {
protected:
    ~AppRegistration() override { mvc::Facade::removeCore(ApplicationFacade::NAME); }
    ApplicationFacade* core = ApplicationFacade::getInstance();
};

// Both ways: every row is registered with its command, and nothing else is.
TEST_F(AppRegistration, TheCoreServesExactlyTheTable) {
    // This loop proves that each row has its command; the comparison of the name lists below then
    // rules out registrations that the table lacks.
    for (auto it = registrationTable().cbegin(); it != registrationTable().cend(); ++it) {
        EXPECT_EQ(core->commandNameFor(it.key()), it.value()) << it.key().toStdString();
    }
    QStringList registered = core->commandNotificationNames();
    // QMap returns its keys in ascending order, so the registered names need the same order before
    // the lists can be compared.
    registered.sort();
    EXPECT_EQ(registered, registrationTable().keys());
}

TEST_F(AppRegistration, TheSpelledApartNamesMatchOnlyAsWritten) {
    EXPECT_TRUE(core->hasCommand(QStringLiteral("startUp")));
    EXPECT_TRUE(core->hasCommand(QStringLiteral("view_request_change_camera_On_Off")));
    // Lookup is by exact text: the lower-cased form of a name that has capitals finds no command.
    EXPECT_FALSE(core->hasCommand(QStringLiteral("view_request_change_camera_on_off")));
    EXPECT_FALSE(core->hasCommand(QStringLiteral("startup")));
}

}  // namespace
