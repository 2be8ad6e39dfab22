#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace http {

// Fetches one picture named by a server for display. Only http and https addresses are
// fetched, through a network access of its own that carries no cookies or credentials of the
// session; the download and the decoded picture are both bounded, and decoding is left to
// Qt's image reader. Destroying the loader (with the widget that owns it) cancels the fetch,
// so a picture that arrives late reaches nobody.
class PictureLoader : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kMaxBytes = 4 * 1024 * 1024;
    static constexpr int kMaxSide = 4096;
    static constexpr qint64 kMaxPixels = qint64(2048) * 2048;
    static constexpr int kTimeoutMs = 15000;
    static constexpr int kMaxRedirects = 3;

    explicit PictureLoader(QObject* parent = nullptr);
    ~PictureLoader() override;

    // A plain http or https address with a host and no user name or password.
    static bool isFetchable(const QUrl& address);
    // The picture in bytes, when its format and declared size are acceptable; null otherwise.
    static QImage decode(const QByteArray& bytes);

    // Starts a fetch, cancelling any earlier one; exactly one of loaded or failed follows,
    // from the event loop, unless the loader is destroyed or asked again first.
    void load(const QUrl& address);

signals:
    void loaded(const QImage& picture);
    void failed();

private:
    static QNetworkAccessManager* network();
    void cancel();
    void onReadyRead();
    void onFinished();
    void fail();

    QPointer<QNetworkReply> reply_;
    QByteArray bytes_;
};

}  // namespace http
