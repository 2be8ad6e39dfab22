#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QVideoFrame>
#include <memory>

#include "platform/media/ScopedMediaBackend.h"
#include "platform/media/VideoEncoder.h"
#include "platform/media/VideoFrameScaler.h"
#include "platform/media/YuvColour.h"
#include "support/PatternFrames.h"
#include "support/YuvPicture.h"

// Camera frames of every size from one pixel to the scaler's limit, in every pixel format the
// scaler reads, made in Qt's own buffers as a camera backend makes them. The sanitizer build
// catches our own code going outside a buffer; what libswscale reads from outside one shows
// as a wrong colour, and what it writes outside one the allocator finds.

namespace {

using Format = QVideoFrameFormat;
using media::VideoFrameScaler;
using media::YuvColour;

const QColor kColour(200, 90, 40);

struct FormatCase {
    const char* label;
    Format::PixelFormat format;
    // The bytes each plane repeats for kColour, in memory order.
    QList<QByteArray> planes;
    // Grey formats show the luma alone.
    bool grey = false;
    // Only some sizes fit Qt's buffer and the rest are refused: Qt 6.4 sizes YUV 4:2:2 as
    // 4:2:0, and a JPEG file of a few pixels is longer than the buffer Qt makes for it.
    bool mayRefuse = false;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.label;
}

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) out.append(char(v));
    return out;
}

QList<FormatCase> formatCases() {
    const YuvColour c = YuvColour::of(kColour);
    const int r = kColour.red(), g = kColour.green(), b = kColour.blue();
    return {
        {"ARGB8888", Format::Format_ARGB8888, {bytes({255, r, g, b})}},
        {"ARGB8888_Premultiplied", Format::Format_ARGB8888_Premultiplied, {bytes({255, r, g, b})}},
        {"XRGB8888", Format::Format_XRGB8888, {bytes({0, r, g, b})}},
        {"BGRA8888", Format::Format_BGRA8888, {bytes({b, g, r, 255})}},
        {"BGRA8888_Premultiplied", Format::Format_BGRA8888_Premultiplied, {bytes({b, g, r, 255})}},
        {"BGRX8888", Format::Format_BGRX8888, {bytes({b, g, r, 0})}},
        {"ABGR8888", Format::Format_ABGR8888, {bytes({255, b, g, r})}},
        {"XBGR8888", Format::Format_XBGR8888, {bytes({0, b, g, r})}},
        {"RGBA8888", Format::Format_RGBA8888, {bytes({r, g, b, 255})}},
        {"RGBX8888", Format::Format_RGBX8888, {bytes({r, g, b, 0})}},
        {"YUV420P", Format::Format_YUV420P, {bytes({c.y}), bytes({c.u}), bytes({c.v})}},
        {"YV12", Format::Format_YV12, {bytes({c.y}), bytes({c.v}), bytes({c.u})}},
        {"YUV422P",
         Format::Format_YUV422P,
         {bytes({c.y}), bytes({c.u}), bytes({c.v})},
         false,
         true},
        {"UYVY", Format::Format_UYVY, {bytes({c.u, c.y, c.v, c.y})}},
        {"YUYV", Format::Format_YUYV, {bytes({c.y, c.u, c.y, c.v})}},
        {"NV12", Format::Format_NV12, {bytes({c.y}), bytes({c.u, c.v})}},
        {"NV21", Format::Format_NV21, {bytes({c.y}), bytes({c.v, c.u})}},
        {"Y8", Format::Format_Y8, {bytes({c.y})}, true},
        {"Jpeg", Format::Format_Jpeg, {}, false, true},
    };
}

QVideoFrame uniformFrame(const FormatCase& c, QSize size) {
    if (c.format != Format::Format_Jpeg)
        return PatternFrames::filled(Format(size, c.format), c.planes);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(kColour);
    return PatternFrames::of(c.format, picture);
}

QColor shownColour(const FormatCase& c) {
    if (!c.grey) return kColour;
    const int level =
        std::clamp(int(std::lround((YuvColour::of(kColour).y - 16) * 255 / 219.0)), 0, 255);
    return QColor(level, level, level);
}

struct SizeCase {
    int width;
    int height;
};

const QList<SizeCase> kSizes = {{1, 1},     {2, 1},     {1, 2},     {2, 2},     {3, 3},   {17, 9},
                                {320, 241}, {640, 479}, {641, 479}, {640, 480}, {8192, 2}};

// Returns the first pixel unlike the colour, or a null point.
std::optional<QPoint> firstUnlike(const QImage& image, const QColor& colour, int tolerance) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor got = image.pixelColor(x, y);
            if (std::abs(got.red() - colour.red()) > tolerance ||
                std::abs(got.green() - colour.green()) > tolerance ||
                std::abs(got.blue() - colour.blue()) > tolerance)
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

bool planeIs(const AVFrame* picture, int plane, int value, int tolerance) {
    const int shift = plane == 0 ? 0 : 1;
    const int width = (picture->width + shift) >> shift;
    const int height = (picture->height + shift) >> shift;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (std::abs(picture->data[plane][y * picture->linesize[plane] + x] - value) >
                tolerance)
                return false;
        }
    }
    return true;
}

// The encoder's pictures are even-sized, within its bounds.
QSize encoderSize(QSize camera) {
    const auto settings = media::VideoEncoder::sanitized({camera.width(), camera.height(), 15});
    return {settings.width, settings.height};
}

class CameraFrameSizes : public ::testing::TestWithParam<FormatCase> {
protected:
    VideoFrameScaler scaler;
};

// A picture may lose the one bottom row Qt left no chroma for; nothing else is cut, and every
// pixel shows the frame's colour.
TEST_P(CameraFrameSizes, ConvertWithinTheirBuffersAtEverySize) {
    const FormatCase& c = GetParam();
    const bool jpeg = c.format == Format::Format_Jpeg;
    const int rgbTolerance = jpeg ? 12 : 5;
    const int yuvTolerance = jpeg ? 12 : 3;
    const YuvColour yuv = YuvColour::of(kColour);
    for (const SizeCase& s : kSizes) {
        const QSize size(s.width, s.height);
        const QVideoFrame frame = uniformFrame(c, size);
        ASSERT_TRUE(frame.isValid()) << s.width << "x" << s.height;
        const bool unmappable =
            (c.format == Format::Format_YUV420P || c.format == Format::Format_YV12) && s.height < 2;
        const QImage view = scaler.toRgb(frame, {});
        const YuvPicture picture = yuv420Picture(encoderSize(size));
        const bool encoded = scaler.toYuv420(frame, picture.get());
        if (unmappable || (c.mayRefuse && view.isNull())) {
            EXPECT_TRUE(view.isNull()) << s.width << "x" << s.height;
            EXPECT_FALSE(encoded) << s.width << "x" << s.height;
            continue;
        }
        ASSERT_FALSE(view.isNull()) << s.width << "x" << s.height;
        EXPECT_EQ(view.width(), s.width);
        EXPECT_GE(view.height(), s.height - 1) << s.width << "x" << s.height;
        EXPECT_LE(view.height(), s.height) << s.width << "x" << s.height;
        const auto unlike = firstUnlike(view, shownColour(c), rgbTolerance);
        EXPECT_FALSE(unlike) << s.width << "x" << s.height << " at " << unlike->x() << ","
                             << unlike->y();
        ASSERT_TRUE(encoded) << s.width << "x" << s.height;
        EXPECT_TRUE(planeIs(picture.get(), 0, yuv.y, yuvTolerance)) << s.width << "x" << s.height;
        EXPECT_TRUE(planeIs(picture.get(), 1, c.grey ? 128 : yuv.u, yuvTolerance))
            << s.width << "x" << s.height;
        EXPECT_TRUE(planeIs(picture.get(), 2, c.grey ? 128 : yuv.v, yuvTolerance))
            << s.width << "x" << s.height;
    }
}

TEST_P(CameraFrameSizes, AreRefusedBeyondTheLimit) {
    const FormatCase& c = GetParam();
    for (const QSize size :
         {QSize(VideoFrameScaler::kMaxSide + 1, 2), QSize(2, VideoFrameScaler::kMaxSide + 2)}) {
        const QVideoFrame frame = uniformFrame(c, size);
        EXPECT_TRUE(scaler.toRgb(frame, {}).isNull()) << size.width() << "x" << size.height();
        const YuvPicture picture = yuv420Picture({16, 16});
        EXPECT_FALSE(scaler.toYuv420(frame, picture.get())) << size.width() << "x" << size.height();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CameraFrameSizes, ::testing::ValuesIn(formatCases()),
                         [](const auto& info) { return std::string(info.param.label); });

// The test-pattern camera at the sizes a server's settings may ask for, odd ones included:
// it delivers frames it can fill whole, and they convert.
TEST(SyntheticCameraSizes, DeliverWholeFramesAtAnyRequestedSize) {
    struct Case {
        QSize requested;
        QSize delivered;
    };
    const QList<Case> cases = {
        {{1, 1}, {2, 2}},
        {{2, 1}, {2, 2}},
        {{1, 2}, {2, 2}},
        {{641, 479}, {642, 480}},
        {{320, 241}, {320, 242}},
        {{160, 120}, {160, 120}},
        {{VideoFrameScaler::kMaxSide + 1, 3}, {VideoFrameScaler::kMaxSide, 4}},
    };
    media::ScopedMediaBackend scope;
    media::Camera* camera = scope.backend().defaultCamera();
    VideoFrameScaler scaler;
    camera->start();
    for (const Case& c : cases) {
        const QString label = u"%1x%2"_qs.arg(c.requested.width()).arg(c.requested.height());
        camera->setMode(c.requested.width(), c.requested.height(), 30);
        EXPECT_EQ(QSize(camera->width(), camera->height()), c.delivered) << label.toStdString();
        QSignalSpy frames(camera, &media::Camera::frameReady);
        ASSERT_TRUE(frames.wait(5000)) << label.toStdString();
        const QVideoFrame frame = frames.first().first().value<QVideoFrame>();
        EXPECT_EQ(frame.size(), c.delivered) << label.toStdString();
        EXPECT_EQ(scaler.toRgb(frame, {}).size(), c.delivered) << label.toStdString();
        const YuvPicture picture = yuv420Picture(encoderSize(c.delivered));
        EXPECT_TRUE(scaler.toYuv420(frame, picture.get())) << label.toStdString();
    }
    camera->stop();
}

}  // namespace
