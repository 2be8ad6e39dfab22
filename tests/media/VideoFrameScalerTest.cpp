/*
 * Feeds frames showing four coloured quadrants, in the pixel formats of a table, through
 * VideoFrameScaler and checks the colour at the centre of each quadrant. One test follows the path
 * to the encoder, into a YUV 4:2:0 picture allocated here, the other the path to a view, into an
 * RGB image. The table gives the error allowed on each path. A last test hands over frames that
 * cannot be converted and checks that the same scaler still works afterwards.
 */
#include <gtest/gtest.h>

#include <QVideoFrame>
#include <cstring>
#include <memory>

#include "platform/media/VideoFrameScaler.h"
#include "platform/media/YuvColour.h"
#include "support/PatternCamera.h"
#include "support/PatternFrames.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace {

using Format = QVideoFrameFormat;
using media::VideoFrameScaler;

// The size stays even when halved: 32x24 still has whole 16x12 chroma planes. The quadrants meet
// at column 32 and row 24, so no chroma sample straddles two colours at full size.
constexpr int kWidth = 64;
constexpr int kHeight = 48;

struct FrameCase {
    const char* label;
    Format::PixelFormat format;
    // Largest difference per YUV sample the encoder's picture may show; 0 for a YUV camera,
    // whose samples must pass untouched (no trip through RGB on the way).
    int yuvTolerance;
    // Largest difference per red, green or blue channel in a view's picture.
    int rgbTolerance;
};

// av_frame_free takes the address of a pointer and nulls it; here that is the deleter's own copy.
struct FreeFrame {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using Picture = std::unique_ptr<AVFrame, FreeFrame>;

// Allocates the picture and its planes, or returns null if the planes cannot be had. Alignment 0
// leaves the row padding to FFmpeg, so a row may be longer than the width.
Picture yuv420(int width, int height) {
    Picture picture(av_frame_alloc());
    picture->format = AV_PIX_FMT_YUV420P;
    picture->width = width;
    picture->height = height;
    if (av_frame_get_buffer(picture.get(), 0) < 0) return nullptr;
    return picture;
}

// The centre of each quadrant, as a fraction of the picture, with the colour it shows.
struct Sample {
    double x;
    double y;
    QColor colour;
};
const QList<Sample> kSamples = {{0.25, 0.25, PatternCamera::TOP_LEFT},
                                {0.75, 0.25, PatternCamera::TOP_RIGHT},
                                {0.25, 0.75, PatternCamera::BOTTOM_LEFT},
                                {0.75, 0.75, PatternCamera::BOTTOM_RIGHT}};

// Reads one sample at a fraction of the picture. Chroma planes have half the size both ways: at
// 64x48 the point (0.75, 0.25) is luma (48, 12) and chroma (24, 6). Rows are stepped by linesize,
// since they may be padded.
int sampleOf(const AVFrame* picture, int plane, double fx, double fy) {
    const int shift = plane == 0 ? 0 : 1;
    const int x = int(fx * picture->width) >> shift;
    const int y = int(fy * picture->height) >> shift;
    return picture->data[plane][y * picture->linesize[plane] + x];
}

class CameraFrameFormats : public ::testing::TestWithParam<FrameCase> {
protected:
    QVideoFrame frame() const {
        return PatternFrames::of(GetParam().format, PatternCamera::quadrants(kWidth, kHeight));
    }
    // One scaler serves all the sizes in a test, so a change of output size between two
    // conversions is covered as well.
    VideoFrameScaler scaler;
};

// The encoder's picture, at the camera's size and at half of it (scaled in the same pass).
TEST_P(CameraFrameFormats, BecomeYuv420ForTheEncoder) {
    const FrameCase& c = GetParam();
    const QVideoFrame source = frame();
    ASSERT_TRUE(source.isValid());
    for (const QSize size : {QSize(kWidth, kHeight), QSize(kWidth / 2, kHeight / 2)}) {
        const Picture picture = yuv420(size.width(), size.height());
        ASSERT_TRUE(scaler.toYuv420(source, picture.get())) << size.width();
        for (const Sample& s : kSamples) {
            const media::YuvColour want = media::YuvColour::of(s.colour);
            const int got[] = {sampleOf(picture.get(), 0, s.x, s.y),
                               sampleOf(picture.get(), 1, s.x, s.y),
                               sampleOf(picture.get(), 2, s.x, s.y)};
            // Scaling mixes neighbouring samples and rounds, so the halved picture may be off by
            // one more: 1 instead of 0 for a YUV camera, 7 instead of 6 for MJPEG.
            const int tolerance = size.width() == kWidth ? c.yuvTolerance : c.yuvTolerance + 1;
            EXPECT_NEAR(got[0], want.y, tolerance) << "Y at " << s.x << "," << s.y;
            EXPECT_NEAR(got[1], want.u, tolerance) << "U at " << s.x << "," << s.y;
            EXPECT_NEAR(got[2], want.v, tolerance) << "V at " << s.x << "," << s.y;
        }
    }
}

// A view's picture comes at the size it paints, larger or smaller than the camera's.
TEST_P(CameraFrameFormats, BecomeRgbAtThePaintedSizeForAView) {
    const FrameCase& c = GetParam();
    const QVideoFrame source = frame();
    // The empty size asks for the camera's own. 100x76 is not quite 4:3, so the picture has to
    // fill the size asked for instead of keeping its proportions.
    for (const QSize size : {QSize(), QSize(40, 30), QSize(100, 76)}) {
        const QImage image = scaler.toRgb(source, size);
        ASSERT_FALSE(image.isNull()) << size.width();
        EXPECT_EQ(image.size(), size.isEmpty() ? QSize(kWidth, kHeight) : size);
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        for (const Sample& s : kSamples) {
            const QColor got = image.pixelColor(int(s.x * image.width()), int(s.y * image.height()));
            EXPECT_NEAR(got.red(), s.colour.red(), c.rgbTolerance) << s.x << "," << s.y;
            EXPECT_NEAR(got.green(), s.colour.green(), c.rgbTolerance) << s.x << "," << s.y;
            EXPECT_NEAR(got.blue(), s.colour.blue(), c.rgbTolerance) << s.x << "," << s.y;
            EXPECT_EQ(got.alpha(), 255);
        }
    }
}

// The two numbers are the YUV and the RGB tolerance. The strict side is the one that needs no
// colour conversion: YUV cameras get 0 for the encoder, RGB cameras 1 for a view. JPEG is lossy,
// so it gets the widest margins on both.
INSTANTIATE_TEST_SUITE_P(
    Table, CameraFrameFormats,
    ::testing::Values(FrameCase{"YUYV", Format::Format_YUYV, 0, 4},
                      FrameCase{"NV12", Format::Format_NV12, 0, 4},
                      FrameCase{"YUV420P", Format::Format_YUV420P, 0, 4},
                      FrameCase{"RGB32", Format::Format_BGRX8888, 2, 1},
                      FrameCase{"ARGB32", Format::Format_BGRA8888, 2, 1},
                      FrameCase{"MJPEG", Format::Format_Jpeg, 6, 10}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(CameraFrameFormatsRefused, GiveNoPictureAndNoCrash) {
    QVideoFrame garbledJpeg(Format(QSize(kWidth, kHeight), Format::Format_Jpeg));
    ASSERT_TRUE(garbledJpeg.map(QVideoFrame::WriteOnly));
    // A JPEG begins with the bytes FF D8, so a buffer filled with 5A holds no start of a picture.
    std::memset(garbledJpeg.bits(0), 0x5A, size_t(garbledJpeg.mappedBytes(0)));
    garbledJpeg.unmap();
    struct Case {
        const char* label;
        QVideoFrame frame;
    };
    const QList<Case> cases = {
        {"no frame", QVideoFrame()},
        {"JPEG bytes that are not a picture", garbledJpeg},
        {"a format no camera here sends", QVideoFrame(Format(QSize(kWidth, kHeight),
                                                             Format::Format_P010))},
    };
    // Shared by all the cases and by the good frame at the end, so state left behind by a refusal
    // would show up there.
    VideoFrameScaler scaler;
    const Picture picture = yuv420(kWidth, kHeight);
    for (const Case& c : cases) {
        EXPECT_TRUE(scaler.toRgb(c.frame, {}).isNull()) << c.label;
        EXPECT_FALSE(scaler.toYuv420(c.frame, picture.get())) << c.label;
    }
    // A good frame after the refused ones converts again.
    const QVideoFrame good =
        PatternFrames::of(Format::Format_Jpeg, PatternCamera::quadrants(kWidth, kHeight));
    EXPECT_FALSE(scaler.toRgb(good, {}).isNull());
}

}  // namespace
