/*
 * Exercises the local store against real files in a sandboxed data folder: values that come back
 * after reopening, writes that fail, damaged files, and names that try to leave the folder. The
 * usual path is to open a store, change the map behind data(), call flush() and open a second
 * store of the same name, which must then read the file. Changes reach the disk through flush(),
 * so a test that skips it would check memory alone.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "FailingWriter.h"
#include "StoreSandbox.h"
#include "platform/store/LocalStore.h"

using store::LocalStore;

namespace {

class LocalStoreTest : public ::testing::Test {
protected:
    StoreSandbox sandbox;

    static void putFile(const QString& filePath, const QByteArray& bytes) {
        // The sandbox begins without its folder, and QFile does not create missing parents.
        QDir().mkpath(QFileInfo(filePath).absolutePath());
        QFile file(filePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(LocalStoreTest, NumbersAndTextsSurviveARestart) {
    {
        LocalStore first(QStringLiteral("pvx_pub_lso"));
        EXPECT_TRUE(first.data().isEmpty());
        first.data().insert("mosaicLevel", 55);
        first.data().insert("camRotation", -90);
        first.data().insert("ratio", 0.25);
        first.data().insert("handleName", QStringLiteral("はなこ"));
        first.data().insert("empty", QString(""));
        ASSERT_TRUE(first.flush());
    }
    LocalStore reopened(QStringLiteral("pvx_pub_lso"));
    const QVariantMap& data = reopened.data();
    EXPECT_EQ(data.size(), 5);
    EXPECT_EQ(data.value("mosaicLevel").toInt(), 55);
    EXPECT_EQ(data.value("camRotation").toInt(), -90);
    EXPECT_DOUBLE_EQ(data.value("ratio").toDouble(), 0.25);
    EXPECT_EQ(data.value("handleName").typeId(), QMetaType::QString);
    EXPECT_EQ(data.value("handleName").toString(), QStringLiteral("はなこ"));
    EXPECT_EQ(data.value("empty").toString(), QString(""));
    // A number must not come back as text; toInt() alone would not show it, since it also converts
    // the text "55".
    EXPECT_NE(data.value("mosaicLevel").typeId(), QMetaType::QString);

    // Name and path together identify a store, so a change in either one opens a different, empty
    // store.
    LocalStore otherName(QStringLiteral("scobj"));
    LocalStore otherPath(QStringLiteral("pvx_pub_lso"), QStringLiteral("/other"));
    EXPECT_TRUE(otherName.data().isEmpty());
    EXPECT_TRUE(otherPath.data().isEmpty());
}

TEST_F(LocalStoreTest, AFailedWriteReportsFailureAndKeepsWhatWasStored) {
    LocalStore before(QStringLiteral("s"));
    before.data().insert("mosaicLevel", 55);
    ASSERT_TRUE(before.flush());

    LocalStore refused(QStringLiteral("s"), QStringLiteral("/"), std::make_shared<FailingWriter>());
    refused.data().insert("mosaicLevel", 70);
    EXPECT_FALSE(refused.flush());
    EXPECT_EQ(refused.data().value("mosaicLevel").toInt(), 70);
    // A third store reads the file again: the refused flush() changed neither the file nor the 70
    // held in memory.
    EXPECT_EQ(LocalStore(QStringLiteral("s")).data().value("mosaicLevel").toInt(), 55);
}

TEST_F(LocalStoreTest, TheDeviceWriterReportsARefusedFile) {
    // A folder where the file should be: the real writer can neither replace nor open it.
    LocalStore blocked(QStringLiteral("blocked"));
    // The folder is made at the exact path of the store's file, so opening and replacing that file
    // both fail, even for a user with full rights.
    ASSERT_TRUE(QDir().mkpath(blocked.filePath()));
    EXPECT_TRUE(blocked.data().isEmpty());
    blocked.data().insert("mosaicLevel", 1);
    EXPECT_FALSE(blocked.flush());
    EXPECT_TRUE(QFileInfo(blocked.filePath()).isDir());
}

TEST_F(LocalStoreTest, AnUnreadableOrCorruptFileOpensEmptyAndCanBeWrittenAgain) {
    // Every row is something a crash or another program could leave behind. The list, the bare
    // value and null are valid JSON but no object, so they hold no named values. The large row is
    // a valid object too, ten bytes over MAX_FILE_BYTES, so only its size can rule it out.
    const std::vector<std::pair<const char*, QByteArray>> contents = {
        {"empty file", QByteArray()},
        {"binary noise", QByteArray::fromHex("00ff13a7c0de0102fffe")},
        {"cut short", R"({"mosaicLevel": 5)"},
        {"a list", "[1, 2, 3]"},
        {"a bare value", "55"},
        {"null", "null"},
        {"too large", "{\"pad\":\"" + QByteArray(LocalStore::MAX_FILE_BYTES, 'x') + "\"}"},
    };
    for (const auto& [what, bytes] : contents) {
        const QString name = QString::fromLatin1(what);
        // The row's label doubles as the store name, which gives each row a file of its own.
        putFile(LocalStore::fileFor(name, "/"), bytes);
        LocalStore opened(name);
        EXPECT_TRUE(opened.data().isEmpty()) << what;
        opened.data().insert("mosaicLevel", 3);
        EXPECT_TRUE(opened.flush()) << what;
        EXPECT_EQ(LocalStore(name).data().value("mosaicLevel").toInt(), 3) << what;
    }
}

TEST_F(LocalStoreTest, NoNameOrPathReachesOutsideTheStoreFolder) {
    const QString longName(1000, u'a');
    // Some rows are pairs that a careless encoding would merge. "a/b" and "a%2Fb" meet if the
    // slash is escaped but the percent sign is not, and the two long names differ only in their
    // last character, which plain shortening would cut off. The explicit length of 5 keeps the NUL
    // inside the name.
    const std::vector<std::pair<QString, QString>> hostile = {
        {"../../escape", "/"},
        {"..", "/"},
        {".", "/"},
        {"", "/"},
        {"/", "/"},
        {"a/b", "/"},
        {"a%2Fb", "/"},
        {"a\\..\\b", "/"},
        {"C:\\windows", "/"},
        {"~", "/"},
        {"name", "../../.."},
        {"name", ""},
        {QString::fromUtf8("nul\0x", 5), "/"},
        {longName, "/"},
        {longName + u'b', "/"},
        {"名前", "/ローカル"},
    };
    const QString folder = QFileInfo(LocalStore::folder()).absoluteFilePath();
    QSet<QString> files;
    for (const auto& [name, path] : hostile) {
        const QString file = LocalStore::fileFor(name, path);
        const QString label = name.left(40) + u'|' + path;
        EXPECT_EQ(QFileInfo(file).absolutePath(), folder) << label.toStdString();
        // Common Linux file systems limit a file name to 255 bytes, not characters, and a Japanese
        // character takes three bytes in UTF-8.
        EXPECT_LE(QFileInfo(file).fileName().toUtf8().size(), 255) << label.toStdString();
        files.insert(file);

        LocalStore opened(name, path);
        opened.data().insert("k", label);
        ASSERT_TRUE(opened.flush()) << label.toStdString();
        EXPECT_EQ(LocalStore(name, path).data().value("k").toString(), label);
    }
    // The set drops duplicates, so equal sizes mean that no two pairs share a file.
    EXPECT_EQ(files.size(), qsizetype(hostile.size()));
    // Hidden entries and folders count as well, so a leftover temporary file or a subfolder made
    // from "a/b" would fail here.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
              qsizetype(hostile.size()));
    // This is where "../../escape" would land if the name were simply appended to the folder.
    EXPECT_EQ(QDir(folder + "/../..").entryList({"escape*"}, QDir::AllEntries).size(), 0);
}

}  // namespace
