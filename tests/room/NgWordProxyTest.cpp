/*
 * Checks the masking of listed words in a text, with one table run against both the publisher's
 * and the audience's proxy so that the two cannot drift apart. Each word is replaced by three
 * asterisks whatever its length, one word after another in list order, so a later word works on
 * the text that earlier ones left.
 */
#include <gtest/gtest.h>

#include "aud/model/Aud_NgWordProxy.h"
#include "pub/model/Pub_NgWordProxy.h"

namespace {

QVariantMap entry(const QVariant& word) {
    return {{QStringLiteral("ng_word"), word}};
}

QVariantList words(const QStringList& list) {
    QVariantList entries;
    for (const QString& word : list) {
        entries.append(entry(word));
    }
    return entries;
}

struct Row {
    const char* what;
    QVariant words;
    QString text;
    QString masked;
};

// Two rows show the order at work. With "b" then "a***c", abc becomes a***c and then ***. With
// "**" then "*", x**y becomes x***y, and each of the three asterisks then turns into three, making
// nine.
const std::vector<Row>& rows() {
    static const std::vector<Row> all = {
        {"no list yet", QVariant(), "bad words", "bad words"},
        {"empty list", QVariantList(), "bad words", "bad words"},
        {"every occurrence", words({"bad"}), "bad, bad and badder", "***, *** and ***der"},
        {"several words in list order", words({"foo", "bar"}), "foo bar baz", "*** *** baz"},
        {"no overlap, left to right", words({"aa"}), "aaa", "***a"},
        {"later word sees earlier masks", words({"b", "a***c"}), "abc", "***"},
        {"word inside the mask", words({"*"}), "a*b", "a***b"},
        {"longer word inside the mask", words({"**", "*"}), "x**y", "x*********y"},
        {"pieces joined into the word", words({"ab"}), "aabb", "a***b"},
        {"letter case counts", words({"Bad"}), "bad BAD Bad", "bad BAD ***"},
        {"Japanese words", words({"ばか", "死ね"}), "ばかと言うな、死ね。", "***と言うな、***。"},
        {"half-width kana differ", words({"ﾊﾞｶ"}), "バカ", "バカ"},
        {"empty, missing and odd entries skipped",
         QVariantList{entry(""), QVariantMap(), QVariantMap{{"other", "x"}}, "x", entry(QVariant()),
                      entry("x")},
         "xyx", "***y***"},
        {"a numeric word is its text", QVariantList{entry(4649)}, "call 4649", "call ***"},
        {"empty text", words({"a"}), "", ""},
    };
    return all;
}

template <class Proxy>
void expectMasking() {
    for (const Row& row : rows()) {
        // A new proxy for each row keeps one row's words out of the next.
        Proxy proxy;
        proxy.vo.words = row.words;
        EXPECT_EQ(proxy.replaceNgWord(row.text), row.masked)
            << Proxy::NAME.toStdString() << ": " << row.what;
    }
}

TEST(NgWordProxyTest, PublisherMasksEveryListedWord) {
    expectMasking<Pub_NgWordProxy>();
}

TEST(NgWordProxyTest, AudienceTwinMasksAlike) {
    expectMasking<Aud_NgWordProxy>();
}

}  // namespace
