/*
 * Compares the commands that the two room cores register with a table written out by hand. A role
 * picks its rows from the table, and each constant is turned into a command class name by a naming
 * rule, after a lookup among the exceptions. The result maps notification values to class names
 * and is checked against the live core in both directions. The totals are checked separately, so
 * that an edit to the table itself shows up too.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "aud/Aud_ApplicationFacade.h"
#include "pub/Pub_ApplicationFacade.h"

namespace {

// Both is used in table rows only; a core under test is either PubOnly or AudOnly.
enum Role { Both, PubOnly, AudOnly };

// Holds the constant's name, such as "VIEW_EXIT"; the value that is really sent is derived from it
// in expectedRegistrations.
struct Row {
    const char* notification;
    Role role;
};

// Every notification a room controller serves, by the group of commands that serve it.
const std::vector<Row>& registrationTable() {
    static const std::vector<Row> rows = {
        {"START_UP", Both}, {"VIEW_GET_PREPARE_INFO", PubOnly}, {"VIEW_GET_APP_INFO", AudOnly},
        {"VIEW_CHECK_APP_VERSION", Both}, {"VIEW_GET_WAIT_INFO", PubOnly},
        {"VIEW_UPDATE_WAIT_PARAM", PubOnly}, {"VIEW_GET_CONNECT_INFO", Both},
        {"VIEW_GET_AUDIENCE_PROFILE", PubOnly}, {"VIEW_GET_PUBLISHER_PROFILE", AudOnly},
        {"VIEW_SHOW_STORE", Both}, {"VIEW_EXIT", Both}, {"VIEW_EXIT_TO_TOP", AudOnly},

        {"VIEW_CONNECT_SERVER", Both}, {"VIEW_CONNECT_SO", Both},
        {"VIEW_REQUEST_ONLINE_CLIENT", Both}, {"VIEW_REQUEST_FUNCTIONAL_ACTIVITY", Both},
        {"VIEW_UPDATE_FUNCTIONAL_ACTIVITY", Both}, {"VIEW_REQUEST_NG_WORD", Both},
        {"VIEW_SAVE_NG_WORD", Both}, {"VIEW_REQUEST_ADD_CLIENT", Both},
        {"VIEW_START_UPDATE_TIMER", Both}, {"VIEW_REQUEST_START_WAIT", PubOnly},
        {"VIEW_REQUEST_START_CHAT", AudOnly}, {"VIEW_SHOW_CONFIRM_EXIT", PubOnly},
        {"VIEW_SAVE_END_REASON", Both}, {"VIEW_STOP_TIMER_PROCESS", Both},
        {"VIEW_REQUEST_END_CHAT", Both}, {"VIEW_REQUEST_DEL_CLIENT", Both},
        {"VIEW_DEL_CLIENT", Both}, {"VIEW_REQUEST_OFFLINE_CLIENT", Both},
        {"VIEW_DISCONNECT", Both},

        {"VIEW_UPDATE_MY_CLIENT", Both}, {"VIEW_UPDATE_CLIENT", Both},
        {"VIEW_GET_PUBLISHER_INFO", PubOnly}, {"VIEW_GET_AUDIENCE_INFO", PubOnly},
        {"VIEW_GET_CHAT_INFO", Both}, {"VIEW_GET_CHAT_INFO_ORIENTATION", Both},
        {"VIEW_GET_CHAT_INFO_CAMERA_SETTING", AudOnly},

        {"VIEW_REQUEST_ONLINE_COMMENT", PubOnly}, {"VIEW_REQUEST_WAITING_ONLINE_COMMENT", PubOnly},
        {"VIEW_SHOW_CHAT_START", PubOnly}, {"MODEL_GET_PUBLIC_COMMENT", Both},
        {"MODEL_GET_MOVE_TWO_SHOT", PubOnly}, {"MODEL_GET_MOVE_PREMIUM_TWO_SHOT", PubOnly},
        {"VIEW_REQUEST_POINT_INFO", AudOnly}, {"VIEW_GET_PRESENT_INFO", AudOnly},
        {"VIEW_CLICK_PRESENT_POINT", AudOnly},

        {"VIEW_GET_DEVICE_SETTING", Both}, {"VIEW_SAVE_DEVICE_SETTING", Both},
        {"VIEW_GET_DEVICE_PERMISSION", Both}, {"VIEW_SET_CAMERA_SETTING", Both},
        {"VIEW_SET_MIC_SETTING", Both}, {"VIEW_GET_CAMERA_INFO", Both},
        {"VIEW_CHANGE_CAMERA", Both}, {"VIEW_CHANGE_MIC_ON_OFF", Both},
        {"VIEW_PLAY_SOUND_CHECK", PubOnly}, {"VIEW_SET_SPEAKER_VOLUME", Both},
        {"VIEW_DEVICE_OFF", Both}, {"ACTIVE", Both}, {"DEACTIVE", Both},

        {"VIEW_ATTACH_CAMERA_TO_MAIN_VIDEO", PubOnly}, {"VIEW_ATTACH_CAMERA_TO_SUB_VIDEO", Both},
        {"VIEW_REQUEST_PUBLISH_KEY", Both}, {"VIEW_START_PUBLISH", Both},
        {"VIEW_ATTACH_CAMERA_TO_STREAM", Both}, {"VIEW_ATTACH_MIC_TO_STREAM", Both},
        {"VIEW_STOP_STREAM", Both}, {"VIEW_ATTACH_STREAM_TO_MAIN_VIDEO", Both},
        {"VIEW_REQUEST_PLAY_KEY", Both}, {"VIEW_START_PLAY_AUDIENCE_VIDEO", PubOnly},
        {"VIEW_REFRESH_AUDIENCE_VIDEO", PubOnly}, {"VIEW_START_PLAY_PUBLISHER_VIDEO", AudOnly},
        {"VIEW_REFRESH_PUBLISHER_VIDEO", AudOnly}, {"MODEL_REQUEST_VOICE_PLAY_KEY", AudOnly},
        {"MODEL_STOP_PLAY_VOICE", AudOnly},

        {"VIEW_GET_DIALOG_INFO", Both}, {"VIEW_REQUEST_CAMERA_INFO_MAIN", PubOnly},
        {"VIEW_REQUEST_CAMERA_INFO_SUB", Both}, {"MODEL_GET_CAMERA_INFO", Both},
        {"VIEW_SET_DEFAULT_ROTATE", Both}, {"VIEW_CHANGE_CAMERA_QUALITY", Both},
        {"VIEW_REQUEST_ANSWER_CHANGE_IMAGE_QUALITY", PubOnly},
        {"VIEW_REQUEST_CHANGE_IMAGE_QUALITY", AudOnly}, {"VIEW_SEND_CAMERA_INFO", PubOnly},
        {"VIEW_CHANGE_MOSAIC_LEVEL", PubOnly},
    };
    return rows;
}

// Registrations whose command is not named by the rule.
QString exceptionalCommand(const QString& prefix, const QString& constant) {
    // MODEL_GET_CAMERA_INFO has to be listed: by the rule it would become GetCameraInfoCommand,
    // the name that VIEW_GET_CAMERA_INFO already yields.
    static const QHash<QString, QString> both = {
        {"VIEW_DISCONNECT", "DisonnectCommand"},
        {"VIEW_REQUEST_CAMERA_INFO_SUB", "RequestCameraInfoCommand"},
        {"MODEL_GET_CAMERA_INFO", "ChangeVideoStatusCommand"},
        {"VIEW_GET_CHAT_INFO_ORIENTATION", "GetChatInfoCommand"},
        {"VIEW_CHANGE_CAMERA_QUALITY", "ChangeCameraSettingCommand"},
        {"DEACTIVE", "DeactivateCommand"},
    };
    // Both two-shot constants share one command, and the MAIN camera request shares its command
    // with the SUB entry above.
    static const QHash<QString, QString> pub = {
        {"VIEW_PLAY_SOUND_CHECK", "PlaySoundCommand"},
        {"VIEW_UPDATE_WAIT_PARAM", "UpdateSystemParamCommand"},
        {"VIEW_REQUEST_CAMERA_INFO_MAIN", "RequestCameraInfoCommand"},
        {"MODEL_GET_MOVE_TWO_SHOT", "TakeTwoShotPartnerCommand"},
        {"MODEL_GET_MOVE_PREMIUM_TWO_SHOT", "TakeTwoShotPartnerCommand"},
    };
    static const QHash<QString, QString> aud = {
        {"VIEW_GET_CHAT_INFO_CAMERA_SETTING", "GetChatInfoCommand"},
        {"VIEW_CLICK_PRESENT_POINT", "RequestSendPresentCommand"},
    };
    // The role's own exceptions are looked up before the common ones, so a role could override a
    // common entry. An empty string means that no exception applies and the rule decides.
    const auto& own = prefix == "Pub_" ? pub : aud;
    if (own.contains(constant)) {
        return prefix + own.value(constant);
    }
    return both.contains(constant) ? prefix + both.value(constant) : QString();
}

// The naming rule: the role's prefix, the constant without VIEW_ or MODEL_, each word
// capitalised, then "Command".
QString expectedCommand(const QString& prefix, const QString& constant) {
    if (QString special = exceptionalCommand(prefix, constant); !special.isEmpty()) {
        return special;
    }
    QString stem = constant;
    for (const char* lead : {"VIEW_", "MODEL_"}) {
        // At most one of the two prefixes matches a table constant; START_UP, ACTIVE and DEACTIVE
        // have neither and pass through whole.
        if (stem.startsWith(lead)) {
            stem = stem.mid(int(strlen(lead)));
        }
    }
    QString name = prefix;
    for (const QString& word : stem.split('_')) {
        // VIEW_SAVE_NG_WORD arrives here as SAVE, NG and WORD, and with the prefix "Pub_" ends as
        // Pub_SaveNgWordCommand.
        name += word.left(1).toUpper() + word.mid(1).toLower();
    }
    return name + "Command";
}

// notification value -> command class, as the role must register it.
QHash<QString, QString> expectedRegistrations(Role role, const QString& prefix) {
    QHash<QString, QString> expected;
    for (const Row& row : registrationTable()) {
        if (row.role == Both || row.role == role) {
            // Relies on each notification's value being its constant's name in lower case:
            // START_UP is looked up as "start_up". A constant listed twice for a role would
            // overwrite its first entry and make the name count fall short.
            expected.insert(QString(row.notification).toLower(),
                            expectedCommand(prefix, row.notification));
        }
    }
    return expected;
}

// The counts are written by hand and change with the table: names counts a role's notifications,
// commands the different classes that serve them.
struct CoreCase {
    Role role;
    QString prefix;
    // A function instead of a pointer to the core, so the core is fetched when a test runs and not
    // while the parameters are built.
    mvc::Facade* (*core)();
    int names;
    int commands;
};

class CommandRegistrationTest : public ::testing::TestWithParam<CoreCase> {};

TEST_P(CommandRegistrationTest, TableHasTheRolesNamesAndCommands) {
    const CoreCase& c = GetParam();
    const auto expected = expectedRegistrations(c.role, c.prefix);
    EXPECT_EQ(expected.size(), c.names);
    // The set drops repeated classes. For the publisher, the two chat info, two camera info and
    // two two-shot constants share a class in pairs, so 72 names give 69 commands. For the
    // audience, three chat info constants share one class, so 64 give 62.
    EXPECT_EQ(QSet<QString>(expected.cbegin(), expected.cend()).size(), c.commands);
}

// Both ways: a registration the table lacks and a table row the core dropped both fail.
TEST_P(CommandRegistrationTest, TheCoreRegistersExactlyTheTableUnderItsCommands) {
    const CoreCase& c = GetParam();
    const auto expected = expectedRegistrations(c.role, c.prefix);
    mvc::Facade* core = c.core();
    QHash<QString, QString> registered;
    for (const QString& name : core->commandNotificationNames()) {
        registered.insert(name, core->commandNameFor(name));
    }
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // A notification that the core does not register yields an empty string here, so a dropped
        // registration fails as a mismatch.
        EXPECT_EQ(registered.value(it.key()), it.value()) << "for " << it.key().toStdString();
    }
    for (auto it = registered.cbegin(); it != registered.cend(); ++it) {
        // Checking the key is enough in this direction, because the class names of shared keys
        // were compared in the loop above.
        EXPECT_TRUE(expected.contains(it.key())) << "not in the table: " << it.key().toStdString();
    }
}

TEST_P(CommandRegistrationTest, CoreIsCreatedOnceUnderItsName) {
    const CoreCase& c = GetParam();
    mvc::Facade* core = c.core();
    // Compares addresses: a second call must return the same core, not an equal one.
    EXPECT_EQ(core, c.core());
    EXPECT_EQ(core->multitonKey(), c.prefix + "ApplicationFacade");
    EXPECT_EQ(mvc::Facade::existingInstance(c.prefix + "ApplicationFacade"), core);
}

// The trailing underscore is cut from the prefix, so the tests are named after "Pub" and "Aud".
INSTANTIATE_TEST_SUITE_P(
    Roles, CommandRegistrationTest,
    ::testing::Values(
        CoreCase{PubOnly, "Pub_", []() -> mvc::Facade* { return Pub_ApplicationFacade::getInstance(); },
                 72, 69},
        CoreCase{AudOnly, "Aud_", []() -> mvc::Facade* { return Aud_ApplicationFacade::getInstance(); },
                 64, 62}),
    [](const auto& info) { return info.param.prefix.chopped(1).toStdString(); });

}  // namespace
