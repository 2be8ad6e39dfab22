/*
 * Runs one web request from address check to callback. connect() validates, encodes and sends;
 * onReadyRead() gathers the body within the bound; onFinished() sorts the outcome into a fault or
 * a decoded reply. Every ending passes through deliver() or fail(), and both call finish() before
 * the callback. The done_ flag, set there, makes late signals and timers harmless, and the object
 * is deleted only once control is back in the event loop.
 */
#include "platform/http/HttpRequestDelegate.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include "platform/http/TlsTrust.h"
#include "platform/http/UrlEncodedForm.h"
#include "platform/runtime/StartMarks.h"

namespace http {

HttpRequestDelegate::HttpRequestDelegate(ResultHandler onResult, FaultHandler onFault)
    : QObject(manager()), onResult_(std::move(onResult)), onFault_(std::move(onFault)) {}

// Only reached through finish() or, for a request still in flight, when the application
// tears the shared manager down; its replies are the manager's to delete.
HttpRequestDelegate::~HttpRequestDelegate() {
    if (reply_) reply_->disconnect(this);
}

// One manager for every delegate so connections are pooled; it belongs to the application
// object, which takes any delegate still waiting with it when it goes.
QNetworkAccessManager* HttpRequestDelegate::manager() {
    // The QPointer turns null when the application object deletes the manager, so the next call
    // makes a new one instead of using a dead pointer.
    static QPointer<QNetworkAccessManager> shared;
    if (!shared) {
        shared = new QNetworkAccessManager(QCoreApplication::instance());
        shared->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    }
    return shared;
}

void HttpRequestDelegate::connect(const QString& url, QVariantMap& request, Form form,
                                  const QString& method) {
    // A second call while a reply is pending or after the end is ignored, and neither callback
    // runs for it.
    if (reply_ || done_) return;
    form_ = form;
    request.insert(QStringLiteral("d"), QDateTime::currentMSecsSinceEpoch());

    const QUrl address(url, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        // Reported from the event loop so the caller never sees its callback inside connect.
        QMetaObject::invokeMethod(
            this,
            [this] {
                fail({HttpFault::Kind::Transport, 0, QStringLiteral("bad address")});
            },
            Qt::QueuedConnection);
        return;
    }

    const QByteArray fields = UrlEncodedForm::encode(request);
    QNetworkRequest outgoing(address);
    if (scheme == QLatin1String("https")) outgoing.setSslConfiguration(TlsTrust::configuration());
    if (method.compare(QLatin1String("GET"), Qt::CaseInsensitive) == 0) {
        QUrl withQuery = address;
        // setQuery() replaces a query already in the address, so with GET "?a=1" in url is lost;
        // the other methods keep it.
        withQuery.setQuery(QString::fromLatin1(fields), QUrl::StrictMode);
        outgoing.setUrl(withQuery);
        reply_ = manager()->get(outgoing);
    } else {
        outgoing.setHeader(QNetworkRequest::ContentTypeHeader,
                           QByteArrayLiteral("application/x-www-form-urlencoded"));
        reply_ = manager()->sendCustomRequest(outgoing, method.toUpper().toLatin1(), fields);
    }
    runtime::StartMarks::mark("web-request");
    QObject::connect(reply_, &QNetworkReply::readyRead, this, &HttpRequestDelegate::onReadyRead);
    QObject::connect(reply_, &QNetworkReply::finished, this, &HttpRequestDelegate::onFinished);
    if (timeoutMs_ > 0) {
        // With this as context, the timer dies with the delegate; if it fires after the end but
        // before deletion, fail() sees done_ and returns.
        QTimer::singleShot(timeoutMs_, this, [this] {
            fail({HttpFault::Kind::Transport, 0, QStringLiteral("timed out")});
        });
    }
}

void HttpRequestDelegate::onReadyRead() {
    if (done_ || !reply_) return;
    const QVariant declared = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (declared.isValid() && declared.toLongLong() > kMaxReplyBytes) {
        fail({HttpFault::Kind::TooLarge, 0, QStringLiteral("declared length over the bound")});
        return;
    }
    // Asks for at most one byte past the bound, enough to prove the excess without buffering more.
    // With 1048576 bytes held it asks for 1: none arriving means the body fits exactly, one means
    // TooLarge.
    body_ += reply_->read(kMaxReplyBytes + 1 - body_.size());
    if (body_.size() > kMaxReplyBytes) {
        fail({HttpFault::Kind::TooLarge, 0, QStringLiteral("reply over the bound")});
    }
}

void HttpRequestDelegate::onFinished() {
    if (done_ || !reply_) return;
    // Takes in bytes still unread when the reply finished. This may itself fail the request, which
    // clears reply_, so the check after it must come before reply_ is used again.
    onReadyRead();
    if (done_) return;

    const QVariant statusAttribute = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
    // Tested before error(), because Qt also reports an answer such as 404 as a network error, and
    // it would otherwise be labelled Transport.
    if (status != 0 && (status < 200 || status > 299)) {
        fail({HttpFault::Kind::Status, status, QStringLiteral("HTTP status %1").arg(status)});
        return;
    }
    // A connection lost midway can carry status 200 together with an error; it ends as Transport
    // with that status kept. Status 0 means no HTTP answer came.
    if (reply_->error() != QNetworkReply::NoError || status == 0) {
        // The error enum rather than errorString(), which may quote the address and its query.
        fail({HttpFault::Kind::Transport, status,
              QString::fromLatin1(
                  QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply_->error()))});
        return;
    }

    HttpReply reply;
    if (form_ == Form::Xml) {
        QString error;
        // The parser gets the raw bytes, so an encoding declared in the XML is honoured; the UTF-8
        // check below applies to the other forms only.
        if (!reply.xml.setContent(body_, &error)) {
            fail({HttpFault::Kind::Malformed, status, QStringLiteral("XML: ") + error});
            return;
        }
        deliver(reply);
        return;
    }

    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(body_);
    const std::optional<QVariantMap> fields = UrlEncodedForm::decode(body_);
    // hasError() means something only after the decode above. Form::Text needs decodable fields
    // too, so plain text that is not a valid form is refused as Malformed.
    if (utf8.hasError() || !fields) {
        fail({HttpFault::Kind::Malformed, status, QStringLiteral("not URL-encoded text")});
        return;
    }
    if (form_ == Form::Text) reply.text = text;
    reply.variables = *fields;
    deliver(reply);
}

void HttpRequestDelegate::deliver(const HttpReply& reply) {
    // Moved out first because finish() clears both handlers. The local copy also keeps the
    // callback's captures alive while it runs.
    ResultHandler handler = std::move(onResult_);
    finish();
    if (handler) handler(reply);
}

void HttpRequestDelegate::fail(HttpFault fault) {
    if (done_) return;
    FaultHandler handler = std::move(onFault_);
    finish();
    if (handler) handler(fault);
}

// Drops both subscriptions before a callback runs, so nothing the reply does afterwards
// (an abort emits finished at once) can reach the delegate again.
void HttpRequestDelegate::finish() {
    done_ = true;
    onResult_ = nullptr;
    onFault_ = nullptr;
    if (reply_) {
        reply_->disconnect(this);
        if (reply_->isRunning()) reply_->abort();
        // Deferred because finish() is often reached from inside one of the reply's own signals,
        // where deleting it at once would destroy the sender.
        reply_->deleteLater();
        reply_.clear();
    }
    body_.clear();
    // Also deferred: deliver(), fail() and their callers are still running in this object when
    // finish() returns.
    deleteLater();
}

}  // namespace http
