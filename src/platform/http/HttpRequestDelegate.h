#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>

#include "platform/http/HttpFault.h"
#include "platform/http/HttpReply.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace http {

// One web request: posts a record as a URL-encoded form and hands the reply to exactly one
// of two callbacks, once. The delegate owns itself: create it with new, call connect once,
// and it deletes itself after its callback has run. It waits without end unless given a
// time-out, after which the request ends as a transport fault.
// It has no signals or slots of its own, so it carries no meta-object.
class HttpRequestDelegate : public QObject {
public:
    enum class Form {
        Variables,  // the reply decoded into name-value texts
        Text,       // the reply text, with its decoded fields alongside
        Xml,        // the reply parsed as an XML document
    };

    using ResultHandler = std::function<void(const HttpReply&)>;
    using FaultHandler = std::function<void(const HttpFault&)>;

    // Replies beyond this many bytes are refused rather than buffered.
    static constexpr qint64 kMaxReplyBytes = 1024 * 1024;

    HttpRequestDelegate(ResultHandler onResult, FaultHandler onFault);
    ~HttpRequestDelegate() override;

    // Writes the field "d" (milliseconds since the epoch) into request, replacing any, and
    // sends it. GET puts the fields in the query, any other method in the body.
    void connect(const QString& url, QVariantMap& request, Form form = Form::Variables,
                 const QString& method = QStringLiteral("POST"));
    // Bounds the whole request, from connect to the last byte; call before connect.
    void setTimeout(int ms) { timeoutMs_ = ms; }

private:
    static QNetworkAccessManager* manager();
    void onReadyRead();
    void onFinished();
    void deliver(const HttpReply& reply);
    void fail(HttpFault fault);
    void finish();

    ResultHandler onResult_;
    FaultHandler onFault_;
    Form form_ = Form::Variables;
    QPointer<QNetworkReply> reply_;
    QByteArray body_;
    bool done_ = false;
    int timeoutMs_ = 0;
};

}  // namespace http
