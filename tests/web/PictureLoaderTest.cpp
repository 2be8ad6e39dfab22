#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <functional>
#include <memory>

#include "platform/http/HttpRequestDelegate.h"
#include "platform/http/PictureLoader.h"

using http::PictureLoader;

namespace {

QByteArray encoded(const QImage& picture, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format, quality);
    return bytes;
}

QByteArray filled(int width, int height, const char* format) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    return encoded(picture, format);
}

QByteArray png(int width, int height) { return filled(width, height, "PNG"); }

quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFF;
    for (char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// A well-formed PNG header declaring width × height, followed by a 1 × 1 picture's data.
QByteArray pngDeclaring(quint32 width, quint32 height) {
    QByteArray bytes = png(1, 1);
    auto put = [&](int at, quint32 v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = char((v >> (24 - 8 * i)) & 0xFF);
    };
    put(16, width);
    put(20, height);
    put(29, crc32(bytes.mid(12, 17)));  // over the chunk type and its 13 data bytes
    return bytes;
}

// A phone camera's photo: 4032 x 3024, noisy enough that its JPEG is several MiB, as a real
// one is.
const QByteArray& phonePhoto() {
    static const QByteArray bytes = [] {
        QImage picture(4032, 3024, QImage::Format_RGB32);
        quint32 seed = 12345;
        for (int y = 0; y < picture.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                seed = seed * 1664525u + 1013904223u;
                line[x] = 0xFF000000u | (seed >> 8);
            }
        }
        return encoded(picture, "JPEG", 85);
    }();
    return bytes;
}

QByteArray jpeg(int width, int height) { return filled(width, height, "JPEG"); }

// The profile card's picture box at the default 240 dpi.
const QSize kCard(180, 240);

struct AddressCase {
    const char* address;
    bool fetchable;
};

class PictureAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(PictureAddressTest, OnlyPlainWebAddresses) {
    EXPECT_EQ(PictureLoader::isFetchable(QUrl(QString::fromUtf8(GetParam().address))),
              GetParam().fetchable)
        << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, PictureAddressTest,
    ::testing::Values(AddressCase{"http://127.0.0.1:8080/sp/img/profile.png", true},
                      AddressCase{"https://img.example/p.jpg?x=1", true},
                      AddressCase{"HTTP://img.example/p.jpg", true},
                      AddressCase{"file:///etc/passwd", false},
                      AddressCase{"qrc:/aud/imgs/bg_present_button.svg", false},
                      AddressCase{":/aud/imgs/bg_present_button.svg", false},
                      AddressCase{"ftp://img.example/p.png", false},
                      AddressCase{"data:image/png;base64,AAAA", false},
                      AddressCase{"http://user:secret@img.example/p.png", false},
                      AddressCase{"http:///p.png", false}, AddressCase{"", false}));

// The bytes are made by the case's own test, not when the cases are listed: every test of
// this binary runs in its own process, and the large pictures take a while to encode.
struct DecodeCase {
    const char* label;
    std::function<QByteArray()> bytes;
    QSize decodedSize;  // empty: refused
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.label; }

class PictureDecodeTest : public ::testing::TestWithParam<DecodeCase> {};

// The declared size is refused before any pixel is allocated; a picture larger than the card
// comes out at the card's size, its aspect kept.
TEST_P(PictureDecodeTest, BoundedByTheDeclaredSizeAndFittedIntoTheCard) {
    const QImage picture = PictureLoader::decode(GetParam().bytes(), kCard);
    const QSize decoded = picture.isNull() ? QSize() : picture.size();
    EXPECT_EQ(decoded, GetParam().decodedSize) << decoded.width() << " x " << decoded.height();
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureDecodeTest,
    ::testing::Values(
        DecodeCase{"small png", [] { return png(120, 160); }, {120, 160}},
        DecodeCase{"png larger than the card", [] { return png(240, 320); }, {180, 240}},
        DecodeCase{"declares 100000 square", [] { return pngDeclaring(100000, 100000); }, {}},
        DecodeCase{"widest png allowed", [] { return png(PictureLoader::kMaxSide, 1); }, {180, 1}},
        DecodeCase{"too wide", [] { return png(PictureLoader::kMaxSide + 1, 1); }, {}},
        DecodeCase{"png of too many pixels", [] { return png(2100, 2100); }, {}},
        DecodeCase{"phone photo", phonePhoto, {180, 135}},
        DecodeCase{"portrait jpeg", [] { return jpeg(3024, 4032); }, {180, 240}},
        DecodeCase{"jpeg too tall", [] { return jpeg(16, PictureLoader::kMaxSide + 1); }, {}},
        DecodeCase{"svg text",
                   [] {
                       return QByteArray(
                           "<svg xmlns='http://www.w3.org/2000/svg' "
                           "width='10' height='10'/>");
                   },
                   {}},
        DecodeCase{"garbage", [] { return QByteArray("\x89PNG\r\n\x1a\nnot really", 17); }, {}},
        DecodeCase{"empty", [] { return QByteArray(); }, {}}));

// A loopback server that answers each path with a canned reply and keeps each request's head.
class CannedServer {
public:
    CannedServer() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    buffer_[socket] += socket->readAll();
                    const qsizetype end = buffer_[socket].indexOf("\r\n\r\n");
                    if (end < 0) return;
                    const QByteArray head = buffer_[socket].left(end);
                    buffer_.remove(socket);
                    heads.append(head);
                    const QByteArray path = head.split(' ').value(1);
                    socket->write(replies.value(path, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"));
                    socket->flush();
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString url(const char* path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(QLatin1String(path));
    }
    static QByteArray ok(const QByteArray& body, const QByteArray& extra = {}) {
        return "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\n" + extra + "\r\n" + body;
    }

    QHash<QByteArray, QByteArray> replies;
    QList<QByteArray> heads;

private:
    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> buffer_;
};

class PictureLoaderTest : public ::testing::Test {
protected:
    // Loads address and waits for the outcome: true for a picture, false for a failure.
    std::optional<bool> load(const QString& address) {
        PictureLoader loader;
        QSignalSpy loaded(&loader, &PictureLoader::loaded);
        QSignalSpy failed(&loader, &PictureLoader::failed);
        loader.load(QUrl(address), kCard);
        if (!QTest::qWaitFor([&] { return loaded.count() + failed.count() > 0; }, 10000)) return {};
        QTest::qWait(20);
        EXPECT_EQ(loaded.count() + failed.count(), 1);
        return loaded.count() == 1;
    }
    CannedServer server;
};

TEST_F(PictureLoaderTest, LoadsAPictureWithoutTheSessionsCookies) {
    server.replies["/login"] = "HTTP/1.1 200 OK\r\nSet-Cookie: session=secret; Path=/\r\n"
                               "Content-Length: 8\r\n\r\nresult=1";
    server.replies["/p.png"] = CannedServer::ok(png(24, 32), "Set-Cookie: tracker=1\r\n");
    // A web request of the session keeps the service's cookie in its own jar.
    bool answered = false;
    QVariantMap fields;
    auto* delegate = new http::HttpRequestDelegate([&](const http::HttpReply&) { answered = true; },
                                                   [&](const http::HttpFault&) { answered = true; });
    delegate->connect(server.url("/login"), fields);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 10000));

    EXPECT_EQ(load(server.url("/p.png")), true);
    EXPECT_EQ(load(server.url("/p.png")), true);
    for (const QByteArray& head : server.heads.mid(1)) {
        EXPECT_FALSE(head.toLower().contains("cookie")) << head.toStdString();
        EXPECT_FALSE(head.toLower().contains("authorization"));
    }
}

TEST_F(PictureLoaderTest, APhonePhotoOfSeveralMiBIsShown) {
    ASSERT_GT(phonePhoto().size(), 4 * 1024 * 1024) << "the fixture is a full-size photo";
    ASSERT_LT(phonePhoto().size(), PictureLoader::kMaxBytes);
    server.replies["/photo.jpg"] = CannedServer::ok(phonePhoto());
    EXPECT_EQ(load(server.url("/photo.jpg")), true);
}

TEST_F(PictureLoaderTest, FailuresLeaveNoPicture) {
    server.replies["/big"] = "HTTP/1.1 200 OK\r\nContent-Length: " +
                             QByteArray::number(PictureLoader::kMaxBytes + 1) + "\r\n\r\n" +
                             QByteArray(1024, 'x');
    server.replies["/huge.png"] = CannedServer::ok(pngDeclaring(50000, 50000));
    server.replies["/to-file"] = "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n";
    server.replies["/text"] = CannedServer::ok("hello");
    for (const char* path : {"/big", "/huge.png", "/to-file", "/text", "/missing"}) {
        EXPECT_EQ(load(server.url(path)), false) << path;
    }
    EXPECT_EQ(load(QStringLiteral("file:///etc/hostname")), false);
    EXPECT_EQ(load(QStringLiteral("qrc:/aud/imgs/bg_present_button.svg")), false);
}

// Whatever holds the loader (a profile card) may go before the picture comes.
TEST_F(PictureLoaderTest, DestroyedLoaderGetsNothing) {
    server.replies["/p.png"] = CannedServer::ok(png(8, 8));
    int outcomes = 0;
    {
        PictureLoader loader;
        QObject::connect(&loader, &PictureLoader::loaded, [&] { ++outcomes; });
        QObject::connect(&loader, &PictureLoader::failed, [&] { ++outcomes; });
        loader.load(QUrl(server.url("/p.png")), kCard);
    }
    QTest::qWait(300);
    EXPECT_EQ(outcomes, 0);
}

}  // namespace
