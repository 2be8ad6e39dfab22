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
// Qt's image reader. A picture larger than the box it is shown in is decoded at the box's
// size, so a phone photo costs the memory of the box, not of the photo. Destroying the loader
// (with the widget that owns it) cancels the fetch, so a picture that arrives late reaches
// nobody.
class PictureLoader : public QObject {
    Q_OBJECT
public:
    // A phone photo of 12 megapixels is a few MiB of JPEG, often more.
    static constexpr qint64 kMaxBytes = 16 * 1024 * 1024;
    static constexpr int kMaxSide = 4096;
    // For a format whose reader cannot scale while it decodes, the whole picture is decoded
    // first, so its pixels are bounded too.
    static constexpr qint64 kMaxPixels = qint64(2048) * 2048;
    static constexpr int kTimeoutMs = 15000;
    static constexpr int kMaxRedirects = 3;

    explicit PictureLoader(QObject* parent = nullptr);
    ~PictureLoader() override;

    // A plain http or https address with a host and no user name or password.
    static bool isFetchable(const QUrl& address);
    // The picture in bytes, turned as its orientation metadata says and fitted into box
    // (aspect kept, never enlarged), when its format and declared size are acceptable; null
    // otherwise.
    static QImage decode(const QByteArray& bytes, const QSize& box);

    // Starts a fetch of a picture to be shown within box, cancelling any earlier one; exactly
    // one of loaded or failed follows, from the event loop, unless the loader is destroyed or
    // asked again first.
    void load(const QUrl& address, const QSize& box);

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
    QSize box_;
};

}  // namespace http
