#include "platform/http/PictureLoader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageIOHandler>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace http {

namespace {

// Never keeps or hands out a cookie.
class NoCookieJar : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

bool isWebScheme(const QString& scheme) {
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

const QList<QByteArray>& acceptedFormats() {
    static const QList<QByteArray> formats{"png", "jpeg", "jpg", "gif", "webp", "bmp"};
    return formats;
}

// JPEG's reader decodes straight at a reduced scale; the others decode the whole picture
// and scale it afterwards, whatever size is asked of them.
bool scalesWhileDecoding(const QByteArray& format) {
    const QByteArray name = format.toLower();
    return name == "jpeg" || name == "jpg";
}

}  // namespace

PictureLoader::PictureLoader(QObject* parent) : QObject(parent) {}

PictureLoader::~PictureLoader() { cancel(); }

bool PictureLoader::isFetchable(const QUrl& address) {
    return address.isValid() && isWebScheme(address.scheme().toLower()) &&
           !address.host().isEmpty() && address.userInfo().isEmpty();
}

QImage PictureLoader::decode(const QByteArray& bytes, const QSize& box) {
    if (box.isEmpty()) {
        return {};
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (!acceptedFormats().contains(reader.format().toLower())) {
        return {};
    }
    // The size a picture declares is checked before a single pixel is allocated.
    const QSize declared = reader.size();
    if (!declared.isValid() || declared.isEmpty() || declared.width() > kMaxSide ||
        declared.height() > kMaxSide) {
        return {};
    }
    if (!scalesWhileDecoding(reader.format()) &&
        qint64(declared.width()) * declared.height() > kMaxPixels) {
        return {};
    }
    // A phone keeps its photo as the sensor took it and notes in the metadata how to turn it
    // for display. The reader decodes (and scales) in the stored orientation and turns the
    // picture afterwards, so the box is fitted in the stored orientation too.
    reader.setAutoTransform(true);
    const bool quarterTurn = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize storedBox = quarterTurn ? box.transposed() : box;
    QSize wanted = declared;
    if (declared.width() > storedBox.width() || declared.height() > storedBox.height()) {
        wanted = declared.scaled(storedBox, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        reader.setScaledSize(wanted);
    }
    QImage picture = reader.read();
    if (picture.size() != (quarterTurn ? wanted.transposed() : wanted)) {
        return {};
    }
    return picture;
}

// A network access apart from the web requests of the session, so nothing of the session
// (cookies, cached log-ins) travels with a fetch to an address a server named.
QNetworkAccessManager* PictureLoader::network() {
    static QPointer<QNetworkAccessManager> shared;
    if (!shared) {
        shared = new QNetworkAccessManager(QCoreApplication::instance());
        shared->setCookieJar(new NoCookieJar(shared));
        shared->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
        shared->setTransferTimeout(kTimeoutMs);
    }
    return shared;
}

void PictureLoader::load(const QUrl& address, const QSize& box) {
    cancel();
    box_ = box;
    if (!isFetchable(address)) {
        QMetaObject::invokeMethod(this, &PictureLoader::fail, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    reply_ = network()->get(request);
    QNetworkReply* reply = reply_;
    connect(reply, &QNetworkReply::redirected, this, [reply](const QUrl& to) {
        if (isFetchable(reply->url().resolved(to))) {
            emit reply->redirectAllowed();
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, &PictureLoader::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &PictureLoader::onFinished);
}

void PictureLoader::cancel() {
    bytes_.clear();
    if (QNetworkReply* reply = reply_) {
        reply_ = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void PictureLoader::onReadyRead() {
    if (!reply_) return;
    const QVariant declared = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (declared.isValid() && declared.toLongLong() > kMaxBytes) {
        fail();
        return;
    }
    bytes_ += reply_->read(kMaxBytes + 1 - bytes_.size());
    if (bytes_.size() > kMaxBytes) {
        fail();
    }
}

void PictureLoader::onFinished() {
    if (!reply_) return;
    onReadyRead();
    if (!reply_) return;
    const bool ok = reply_->error() == QNetworkReply::NoError &&
                    reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    const QByteArray bytes = std::exchange(bytes_, {});
    cancel();
    const QImage picture = ok ? decode(bytes, box_) : QImage();
    if (picture.isNull()) {
        emit failed();
    } else {
        emit loaded(picture);
    }
}

void PictureLoader::fail() {
    cancel();
    emit failed();
}

}  // namespace http
