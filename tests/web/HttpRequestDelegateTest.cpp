#include <gtest/gtest.h>

#include <QDateTime>
#include <QPointer>
#include <QTest>

#include "platform/http/HttpRequestDelegate.h"

#ifdef PELIVO_DEVSERVER

#include "support/DevserverSuite.h"
#include "support/HeldPort.h"

using http::HttpFault;
using http::HttpReply;
using http::HttpRequestDelegate;
using Form = http::HttpRequestDelegate::Form;

namespace {

const QString kPrepare = QStringLiteral("/sp/publisher/app/chat/php/get_prepare_info.php");
const QString kWait = QStringLiteral("/sp/publisher/app/chat/php/get_wait_info.php");
const QString kSetting = QStringLiteral("/sp/audience/app/chat/xml/setting.xml");

// Everything one request's callbacks saw, in arrival order across requests.
struct Outcome {
    int results = 0;
    int faults = 0;
    HttpReply reply;
    HttpFault fault;
    int calls() const { return results + faults; }
};

class HttpRequestDelegateTest : public DevserverSuite {
protected:

    // Starts one request whose outcome lands in out; arrival order goes into order_.
    QPointer<HttpRequestDelegate> send(const QString& url, QVariantMap& request, Outcome& out,
                                       Form form = Form::Variables, const QString& tag = {}) {
        auto* delegate = new HttpRequestDelegate(
            [this, &out, tag](const HttpReply& reply) {
                ++out.results;
                out.reply = reply;
                order_.append(tag);
            },
            [this, &out, tag](const HttpFault& fault) {
                ++out.faults;
                out.fault = fault;
                order_.append(tag);
            });
        delegate->connect(url, request, form);
        return delegate;
    }
    QPointer<HttpRequestDelegate> send(const QString& path, Outcome& out,
                                       Form form = Form::Variables) {
        QVariantMap request;
        return send(server_->siteRoot() + path, request, out, form);
    }
    static bool settle(const Outcome& out) {
        return QTest::qWaitFor([&] { return out.calls() > 0; }, 10000);
    }

    QStringList order_;
};

TEST_F(HttpRequestDelegateTest, PostsEveryFieldWithAFreshTimeStamp) {
    QVariantMap request{{"hash", QStringLiteral("a b&c=d+e%/み")},
                        {"device_type", 3},
                        {"meet_flg", 1},
                        {"d", "stale"}};
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    Outcome out;
    send(server_->siteRoot() + kWait, request, out);
    const qint64 after = QDateTime::currentMSecsSinceEpoch();

    // The caller's own record carries the stamp that was sent.
    ASSERT_EQ(request.value("d").typeId(), QMetaType::LongLong);
    const qint64 stamp = request.value("d").toLongLong();
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);

    ASSERT_TRUE(settle(out));
    const QJsonArray seen = server_->requests();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0]["method"].toString(), "POST");
    EXPECT_EQ(seen[0]["path"].toString(), kWait);
    EXPECT_EQ(seen[0]["fields"].toObject().toVariantMap(),
              (QVariantMap{{"hash", QStringLiteral("a b&c=d+e%/み")},
                           {"device_type", "3"},
                           {"meet_flg", "1"},
                           {"d", QString::number(stamp)}}));
}

TEST_F(HttpRequestDelegateTest, EmptyRecordPostsOnlyTheTimeStamp) {
    Outcome out;
    send(kSetting, out, Form::Xml);
    ASSERT_TRUE(settle(out));
    const QJsonArray seen = server_->requests();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0]["fields"].toObject().keys(), QStringList{"d"});
}

TEST_F(HttpRequestDelegateTest, TextReplyIsDecodedIntoTexts) {
    const QByteArray body = "result=1&nick_name=%E3%81%BF%E3%81%8D+x&reason=&version=1.0.0";
    ASSERT_TRUE(server_->script(QJsonObject{{"path", kPrepare}, {"body", QString(body)}}));
    for (const Form form : {Form::Text, Form::Variables}) {
        Outcome out;
        send(kPrepare, out, form);
        ASSERT_TRUE(settle(out));
        ASSERT_EQ(out.results, 1) << out.fault.detail.toStdString();
        EXPECT_EQ(out.reply.variables, (QVariantMap{{"result", "1"},
                                                    {"nick_name", QStringLiteral("みき x")},
                                                    {"reason", ""},
                                                    {"version", "1.0.0"}}));
        EXPECT_EQ(out.reply.text, form == Form::Text ? QString(body) : QString());
    }
}

TEST_F(HttpRequestDelegateTest, XmlReplyIsHandedAsADocument) {
    Outcome out;
    send(kSetting, out, Form::Xml);
    ASSERT_TRUE(settle(out));
    ASSERT_EQ(out.results, 1) << out.fault.detail.toStdString();
    const QDomElement high =
        out.reply.xml.documentElement().firstChildElement("cam").firstChildElement("high");
    EXPECT_EQ(high.firstChildElement("entry").attribute("name"), "cam_width");
    EXPECT_EQ(high.firstChildElement("entry").attribute("value"), "640");
}

struct FaultCase {
    const char* name;
    const char* path;
    const char* mode;
    Form form;
    HttpFault::Kind kind;
    int status;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class HttpRequestDelegateFaults : public HttpRequestDelegateTest,
                                  public ::testing::WithParamInterface<FaultCase> {};

TEST_P(HttpRequestDelegateFaults, EndInExactlyOneFault) {
    const FaultCase& c = GetParam();
    ASSERT_TRUE(server_->script(c.path, c.mode));
    Outcome out;
    const QPointer<HttpRequestDelegate> delegate = send(c.path, out, c.form);
    ASSERT_TRUE(settle(out));
    // Gone, it can call nothing more.
    EXPECT_TRUE(QTest::qWaitFor([&] { return delegate.isNull(); }, 10000));
    EXPECT_EQ(out.results, 0);
    EXPECT_EQ(out.faults, 1);
    EXPECT_EQ(out.fault.kind, c.kind);
    EXPECT_EQ(out.fault.status, c.status);
    EXPECT_TRUE(delegate.isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, HttpRequestDelegateFaults,
    ::testing::Values(FaultCase{"garbageText", "/sp/publisher/app/chat/php/get_prepare_info.php",
                                "malformed", Form::Text, HttpFault::Kind::Malformed, 200},
                      FaultCase{"garbageXml", "/sp/audience/app/chat/xml/setting.xml", "malformed",
                                Form::Xml, HttpFault::Kind::Malformed, 200},
                      FaultCase{"formWhereXmlExpected",
                                "/sp/publisher/app/chat/php/get_prepare_info.php", "success",
                                Form::Xml, HttpFault::Kind::Malformed, 200},
                      FaultCase{"oversize", "/sp/publisher/app/chat/php/get_prepare_info.php",
                                "oversize", Form::Text, HttpFault::Kind::TooLarge, 0},
                      FaultCase{"status500", "/sp/publisher/app/chat/php/get_prepare_info.php",
                                "status500", Form::Text, HttpFault::Kind::Status, 500},
                      FaultCase{"status500Xml", "/sp/audience/app/chat/xml/setting.xml",
                                "status500", Form::Xml, HttpFault::Kind::Status, 500}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

TEST_F(HttpRequestDelegateTest, UnreachableOrForeignAddressesFault) {
    const HeldPort refusing;
    const QString closed =
        QStringLiteral("http://127.0.0.1:%1%2").arg(refusing.port()).arg(kPrepare);
    for (const QString& url : {closed, QStringLiteral("file:///etc/passwd"),
                               QStringLiteral("ftp://127.0.0.1/x"), QStringLiteral("not a url")}) {
        QVariantMap request;
        Outcome out;
        send(url, request, out);
        EXPECT_EQ(out.calls(), 0) << "a callback ran inside connect for " << url.toStdString();
        ASSERT_TRUE(settle(out)) << url.toStdString();
        EXPECT_EQ(out.faults, 1) << url.toStdString();
        EXPECT_EQ(out.fault.kind, HttpFault::Kind::Transport) << url.toStdString();
    }
}

TEST_F(HttpRequestDelegateTest, OverlappingRequestsEachGetTheirOwnAnswerOnce) {
    ASSERT_TRUE(server_->script(kWait, "held"));
    ASSERT_TRUE(server_->script(kPrepare, "failed"));
    Outcome slow, fast;
    QVariantMap slowRequest{{"hash", "slow"}}, fastRequest{{"hash", "fast"}};
    const QPointer<HttpRequestDelegate> first =
        send(server_->siteRoot() + kWait, slowRequest, slow, Form::Text, "slow");
    const QPointer<HttpRequestDelegate> second =
        send(server_->siteRoot() + kPrepare, fastRequest, fast, Form::Text, "fast");
    ASSERT_TRUE(settle(fast));
    ASSERT_TRUE(server_->release());
    ASSERT_TRUE(settle(slow));
    // Gone, neither can call anything more.
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull() && second.isNull(); }, 10000));
    EXPECT_EQ(order_, QStringList({"fast", "slow"}));
    EXPECT_EQ(slow.results, 1);
    EXPECT_EQ(fast.results, 1);
    EXPECT_EQ(slow.calls() + fast.calls(), 2);
    EXPECT_EQ(slow.reply.variables.value("first_mask"), "0");
    EXPECT_EQ(fast.reply.variables.value("result"), "0");
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
}

TEST_F(HttpRequestDelegateTest, NeverAnsweredRequestBlocksNothing) {
    ASSERT_TRUE(server_->script(kWait, "noanswer"));
    Outcome hung, other;
    const QPointer<HttpRequestDelegate> waiting = send(kWait, hung, Form::Text);
    QTest::qWait(100);
    send(kPrepare, other, Form::Text);
    ASSERT_TRUE(settle(other));
    EXPECT_EQ(other.results, 1);
    EXPECT_EQ(hung.calls(), 0);
    EXPECT_FALSE(waiting.isNull());

    // Only the service going away ends the waiting request, with its one fault.
    server_->stop();
    ASSERT_TRUE(settle(hung));
    EXPECT_EQ(hung.faults, 1);
    EXPECT_EQ(hung.results, 0);
    EXPECT_EQ(hung.fault.kind, HttpFault::Kind::Transport);
    ASSERT_TRUE(server_->start());
}

}  // namespace

#endif
