/*
 * Checks the publisher and audience name tables against the lower-casing rule, for duplicates, and
 * against each other and the table they share, then compares a few constants that go to servers.
 * The parameterized tests run once per table through a Vocabulary, while the plain tests read both
 * tables side by side. Counts per prefix pin the size of each table, so adding or removing a name
 * means changing the expected numbers here too.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

#include "aud/constant/Aud_AppConst.h"
#include "pub/constant/Pub_AppConst.h"

namespace {

using NameTable = RoomAppConst::NameTable;

// Each room table with the one name whose value breaks the lower-case rule in it, if any.
struct Vocabulary {
    const char* role;
    // A function rather than the table itself, so the table is fetched while a test runs and not
    // while the constants below are being initialized.
    const NameTable& (*names)();
    // Null when the table has no exception; exceptionValue is read only when this is set, so the
    // two are filled in together.
    const char* exception;
    const char* exceptionValue;
};

// Lower-casing this identifier would give controller_success_refresh_audience_video, so without
// the listed exception the publisher run would fail on this one name.
const Vocabulary kPublisher{"publisher", &Pub_AppConst::notificationNames,
                            "CONTROLLER_SUCCESS_REFRESH_AUDIENCE_VIDEO",
                            "controller_success_get_chat_info_refresh_my_video"};
const Vocabulary kAudience{"audience", &Aud_AppConst::notificationNames, nullptr, nullptr};

// GoogleTest finds this overload because it sits in the namespace of the type; failure messages
// then show the role instead of raw bytes.
void PrintTo(const Vocabulary& v, std::ostream* os) {
    *os << v.role;
}

class VocabularyTest : public ::testing::TestWithParam<Vocabulary> {};

TEST_P(VocabularyTest, ValueIsIdentifierLowerCasedExceptTheListedOne) {
    const Vocabulary& v = GetParam();
    for (const auto& [identifier, value] : v.names()) {
        // The null test comes first, so a table without an exception goes straight to
        // lower-casing. The exception is matched by text, because equal literals need not share an
        // address.
        const QString expected = v.exception && qstrcmp(identifier, v.exception) == 0
                                     ? QString::fromLatin1(v.exceptionValue)
                                     : QString::fromLatin1(identifier).toLower();
        EXPECT_EQ(value, expected) << identifier;
    }
}

// Both lookups come before the matching insert; the other way round each entry would find itself.
// EXPECT lets the loop go on after a clash, so one run reports all of them.
TEST_P(VocabularyTest, NoIdentifierOrValueTwice) {
    QMap<QString, QString> byValue;
    QSet<QString> identifiers;
    for (const auto& [identifier, value] : GetParam().names()) {
        EXPECT_FALSE(identifiers.contains(identifier)) << identifier << " declared twice";
        identifiers.insert(identifier);
        EXPECT_FALSE(byValue.contains(value))
            << identifier << " and " << byValue.value(value).toStdString() << " share "
            << value.toStdString();
        // On a clash this replaces the earlier identifier, so a third name with the same value is
        // reported against the second, not the first.
        byValue.insert(value, identifier);
    }
}

// The role becomes the last part of the test name, as in
// RoomTables/VocabularyTest.NoIdentifierOrValueTwice/publisher, so roles must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(RoomTables, VocabularyTest, ::testing::Values(kPublisher, kAudience),
                         [](const auto& info) { return std::string(info.param.role); });

// Names per prefix; identifiers without one are the life-cycle names.
struct PrefixCounts {
    int lifeCycle = 0;
    int view = 0;
    int model = 0;
    int controller = 0;
    bool operator==(const PrefixCounts&) const = default;
};

void PrintTo(const PrefixCounts& c, std::ostream* os) {
    *os << "{life-cycle " << c.lifeCycle << ", view " << c.view << ", model " << c.model
        << ", controller " << c.controller << "}";
}

// An identifier lands in exactly one bucket, so the four counts add up to the length of the list.
// A new prefix would be counted silently as life-cycle.
PrefixCounts countByPrefix(const QStringList& identifiers) {
    PrefixCounts counts;
    for (const QString& id : identifiers) {
        if (id.startsWith(u"VIEW_")) {
            ++counts.view;
        } else if (id.startsWith(u"MODEL_")) {
            ++counts.model;
        } else if (id.startsWith(u"CONTROLLER_")) {
            ++counts.controller;
        } else {
            ++counts.lifeCycle;
        }
    }
    return counts;
}

// Keeps the order and any repeats of the table, so the counts and the list comparison see the
// entries as declared.
QStringList identifiersOf(const NameTable& table) {
    QStringList ids;
    for (const auto& entry : table) {
        ids.append(QString::fromLatin1(entry.first));
    }
    return ids;
}

// The sums give the table sizes: 5 + 114 + 75 + 31 = 225 names for the publisher and 5 + 87 + 73 +
// 26 = 191 for the audience.
TEST(RoomVocabulary, NamesPerPrefix) {
    const struct {
        const char* table;
        const NameTable& names;
        PrefixCounts expected;
    } cases[] = {
        // The publisher's view count includes view_show_step_failed, a name of ours: the
        // sequencer's notice of a failed settings file, wait info or connect info.
        {"publisher", Pub_AppConst::notificationNames(), {5, 114, 75, 31}},
        {"audience", Aud_AppConst::notificationNames(), {5, 87, 73, 26}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(countByPrefix(identifiersOf(c.names)), c.expected) << c.table;
    }
}

// What both tables declare is exactly the shared table plus the one per-role name, and every
// shared name but that one has one value in both cores.
TEST(RoomVocabulary, NamesBothTablesDeclare) {
    // Indexed by identifier, not by value, since the values of one shared identifier are expected
    // to differ.
    QMap<QString, QString> audience;
    for (const auto& [identifier, value] : Aud_AppConst::notificationNames()) {
        audience.insert(identifier, value);
    }
    QStringList both;
    for (const auto& [identifier, value] : Pub_AppConst::notificationNames()) {
        if (!audience.contains(identifier)) {
            continue;
        }
        both.append(identifier);
        if (qstrcmp(identifier, "CONTROLLER_SUCCESS_REFRESH_AUDIENCE_VIDEO") == 0) {
            EXPECT_NE(value, audience.value(identifier));
        } else {
            EXPECT_EQ(value, audience.value(identifier)) << identifier;
        }
    }
    // 5 + 69 + 52 + 23 = 149 common names, which leaves 148 for the shared table once the per-role
    // name is taken off.
    EXPECT_EQ(countByPrefix(both), (PrefixCounts{5, 69, 52, 23}));

    QStringList shared = identifiersOf(RoomAppConst::notificationNames());
    shared.append(QStringLiteral("CONTROLLER_SUCCESS_REFRESH_AUDIENCE_VIDEO"));
    // One list follows the publisher's order and the other has a name appended at its end, so both
    // are sorted to compare content alone. Repeats would still show as a difference.
    shared.sort();
    both.sort();
    EXPECT_EQ(both, shared);
}

TEST(RoomVocabulary, EachCoreUsesItsOwnRefreshVideoValue) {
    EXPECT_EQ(Pub_AppConst::CONTROLLER_SUCCESS_REFRESH_AUDIENCE_VIDEO,
              u"controller_success_get_chat_info_refresh_my_video");
    EXPECT_EQ(Aud_AppConst::CONTROLLER_SUCCESS_REFRESH_AUDIENCE_VIDEO,
              u"controller_success_refresh_audience_video");
}

// Values the servers key on, which both cores must send alike.
TEST(RoomWireValues, BothCoresSendTheSameIdentity) {
    // The device type is turned into text so that all rows fit one struct. The store page row has
    // no literal: it only shows that both cores agree with the audience's Android address
    // constant.
    const struct {
        const char* what;
        QString publisher;
        QString audience;
        QString expected;
    } cases[] = {
        {"server application", Pub_AppConst::SERVER_APP_NAME, Aud_AppConst::SERVER_APP_NAME,
         "velora_server_chat"},
        {"shared object", Pub_AppConst::REMOTE_SO_NAME, Aud_AppConst::REMOTE_SO_NAME, "scobjpvx"},
        {"device type", QString::number(Pub_AppConst::CURRENT_DEVICE_TYPE),
         QString::number(Aud_AppConst::CURRENT_DEVICE_TYPE), "3"},
        {"store page", Pub_AppConst::URL_STORE, Aud_AppConst::URL_STORE,
         Aud_AppConst::URL_STORE_ANDROID},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.publisher, c.expected) << c.what;
        EXPECT_EQ(c.audience, c.expected) << c.what;
    }
}

// Each role names its own store and its own web folder.
TEST(RoomWireValues, PerRoleValuesDiffer) {
    // Only the difference is checked here, not the two names; the loops below likewise fix the
    // folder and leave the script name open.
    EXPECT_NE(Pub_AppConst::LOCAL_SO_NAME, Aud_AppConst::LOCAL_SO_NAME);
    for (const QString& path :
         {Pub_AppConst::URL_GET_DEVICE_SETTING, Pub_AppConst::URL_GET_CONNECT_INFO}) {
        EXPECT_TRUE(path.startsWith(u"/sp/publisher/app/chat/")) << path.toStdString();
    }
    for (const QString& path :
         {Aud_AppConst::URL_GET_DEVICE_SETTING, Aud_AppConst::URL_GET_CONNECT_INFO}) {
        EXPECT_TRUE(path.startsWith(u"/sp/audience/app/chat/")) << path.toStdString();
    }
}

}  // namespace
