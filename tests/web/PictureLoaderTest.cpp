#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPointer>
#include <QSet>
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

// A photo as a phone stores it: the sensor's landscape picture, red on its left half and blue
// on its right, with an orientation tag (1 to 8) in an EXIF segment after the start marker.
QByteArray sidewaysPhoto(int width, int height, quint16 orientation) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width / 2; ++x) picture.setPixel(x, y, qRgb(255, 0, 0));
    }
    const QByteArray plain = encoded(picture, "JPEG", 90);
    QByteArray exif(
        "Exif\0\0MM\0\x2a\0\0\0\x08"  // big-endian TIFF, first IFD at 8
        "\0\x01"                      // one entry:
        "\x01\x12\0\x03\0\0\0\x01",   // orientation, SHORT, count 1
        24);
    exif.append(char(orientation >> 8)).append(char(orientation & 0xFF)).append(2, '\0');
    exif.append(4, '\0');  // no next IFD
    QByteArray segment("\xff\xe1", 2);
    const int length = int(exif.size()) + 2;
    segment.append(char(length >> 8)).append(char(length & 0xFF)).append(exif);
    return plain.left(2) + segment + plain.mid(2);
}

enum class Side { Left, Right, Top, Bottom };

// Whether the picture's side is the photo's red half, its opposite the blue one.
bool redOn(const QImage& picture, Side side) {
    const int w = picture.width(), h = picture.height();
    const QPoint left(w / 4, h / 2), right(3 * w / 4, h / 2), top(w / 2, h / 4),
        bottom(w / 2, 3 * h / 4);
    const auto [red, blue] = side == Side::Left    ? std::pair{left, right}
                             : side == Side::Right ? std::pair{right, left}
                             : side == Side::Top   ? std::pair{top, bottom}
                                                   : std::pair{bottom, top};
    const QColor r = picture.pixelColor(red), b = picture.pixelColor(blue);
    return r.red() > 200 && r.blue() < 60 && b.blue() > 200 && b.red() < 60;
}

struct OrientationCase {
    const char* label;
    QSize stored;
    quint16 orientation;
    QSize decodedSize;
    Side red;
};

void PrintTo(const OrientationCase& c, std::ostream* os) {
    *os << c.label;
}

class PictureOrientationTest : public ::testing::TestWithParam<OrientationCase> {};

// A photo is shown upright: turned as its orientation tag says, and still decoded at the
// card's size, fitted in the orientation it is shown in.
TEST_P(PictureOrientationTest, PhotoIsTurnedUprightAndFittedIntoTheCard) {
    const OrientationCase& c = GetParam();
    const QImage picture = PictureLoader::decode(
        sidewaysPhoto(c.stored.width(), c.stored.height(), c.orientation), kCard);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), c.decodedSize) << picture.width() << " x " << picture.height();
    EXPECT_TRUE(redOn(picture, c.red));
}

INSTANTIATE_TEST_SUITE_P(
    Orientations, PictureOrientationTest,
    ::testing::Values(
        OrientationCase{"upright", {800, 600}, 1, {180, 135}, Side::Left},
        OrientationCase{"upside down", {800, 600}, 3, {180, 135}, Side::Right},
        OrientationCase{"turned right", {800, 600}, 6, {180, 240}, Side::Top},
        OrientationCase{"turned left", {800, 600}, 8, {180, 240}, Side::Bottom},
        OrientationCase{
            "turned right, smaller than the card", {160, 120}, 6, {120, 160}, Side::Top}));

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

// A loopback server that answers each path with a canned reply and keeps each request's head;
// a silent path is never answered, and the server counts the clients that hang up on it.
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
                    if (silent.contains(path)) {
                        QObject::connect(socket, &QTcpSocket::disconnected, socket,
                                         [this] { ++hangUps; });
                        return;
                    }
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
    QSet<QByteArray> silent;
    QList<QByteArray> heads;
    int hangUps = 0;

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
        QCoreApplication::processEvents();  // a second outcome already on its way shows here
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

// Whatever holds the loader (a profile card) may go before the picture comes: the fetch goes
// with it, so a late picture reaches nobody.
TEST_F(PictureLoaderTest, DestroyedLoaderCancelsItsFetch) {
    server.silent.insert("/p.png");
    {
        PictureLoader loader;
        loader.load(QUrl(server.url("/p.png")), kCard);
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.heads.size() == 1; }, 10000));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.hangUps == 1; }, 10000));
}

}  // namespace
