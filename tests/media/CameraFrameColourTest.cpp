/*
 * Runs single-colour frames through the video scaler and checks both of its outputs, the YUV
 * picture for the encoder and the RGB image for a view. Every colour case is tried in every pixel
 * layout: the planes are filled with the case's samples, the frame is labelled with its range and
 * matrix, and the centre pixel of each output is compared with the expected values. One scaler and
 * one target picture serve all the frames, so a change of layout or colour description between
 * frames is exercised too.
 */
#include <gtest/gtest.h>

#include <QVideoFrame>
#include <memory>

#include "platform/media/VideoFrameScaler.h"
#include "platform/media/YuvColour.h"
#include "support/PatternFrames.h"
#include "support/YuvPicture.h"

// A camera frame says how its samples encode colour: its range (many webcams send the full
// 0 to 255) and its matrix. The encoder's picture is limited-range BT.601 whatever the camera
// sends, and a view shows the colours the camera meant.

namespace {

using Format = QVideoFrameFormat;

// Both sides are even, so the halved chroma planes come out at exactly 16 by 8.
constexpr QSize kSize(32, 16);

struct Yuv {
    int y;
    int u;
    int v;
};

struct ColourCase {
    const char* label;
    Format::ColorRange range;
    Format::ColorSpace matrix;
    Yuv camera;
    Yuv encoded;
    QColor shown;
};

// Full-range luma is squeezed by 16 + y * 219 / 255, so 16 becomes 30 and 235 becomes 218, while
// neutral chroma stays at 128. A frame that names no range or matrix is taken as limited, so its
// 16 stays 16 and shows as black. Red has other samples in BT.709 than in BT.601, so that case
// fails if the matrix is ignored.
const QList<ColourCase> kCases = {
    {"full range black",
     Format::ColorRange_Full,
     Format::ColorSpace_BT601,
     {0, 128, 128},
     {16, 128, 128},
     QColor(0, 0, 0)},
    {"full range dark grey",
     Format::ColorRange_Full,
     Format::ColorSpace_BT601,
     {16, 128, 128},
     {30, 128, 128},
     QColor(16, 16, 16)},
    {"full range light grey",
     Format::ColorRange_Full,
     Format::ColorSpace_BT601,
     {235, 128, 128},
     {218, 128, 128},
     QColor(235, 235, 235)},
    {"full range white",
     Format::ColorRange_Full,
     Format::ColorSpace_BT601,
     {255, 128, 128},
     {235, 128, 128},
     QColor(255, 255, 255)},
    // Qt's name for full-range BT.601, as JPEG pictures are.
    {"Adobe RGB dark grey",
     Format::ColorRange_Unknown,
     Format::ColorSpace_AdobeRgb,
     {16, 128, 128},
     {30, 128, 128},
     QColor(16, 16, 16)},
    {"unnamed range black",
     Format::ColorRange_Unknown,
     Format::ColorSpace_Undefined,
     {16, 128, 128},
     {16, 128, 128},
     QColor(0, 0, 0)},
    {"limited range white",
     Format::ColorRange_Video,
     Format::ColorSpace_BT601,
     {235, 128, 128},
     {235, 128, 128},
     QColor(255, 255, 255)},
    {"BT.709 red",
     Format::ColorRange_Video,
     Format::ColorSpace_BT709,
     {63, 102, 240},
     {81, 90, 240},
     QColor(255, 0, 0)},
};

struct Layout {
    const char* label;
    Format::PixelFormat format;
};

const QList<Layout> kLayouts = {{"YUV420P", Format::Format_YUV420P},
                                {"NV12", Format::Format_NV12},
                                {"YUYV", Format::Format_YUYV}};

// Gives the smallest repeating group of bytes for each plane: NV12 pairs U and V in a second
// plane, YUYV packs two pixels into four bytes of one plane, and anything else is treated as three
// separate planes.
QList<QByteArray> planesOf(Format::PixelFormat format, const Yuv& s) {
    const auto bytes = [](std::initializer_list<int> values) {
        QByteArray out;
        // The cast keeps the low eight bits, so a sample above 127 such as 240 is stored correctly
        // even where char is signed.
        for (int v : values) out.append(char(v));
        return out;
    };
    switch (format) {
        case Format::Format_NV12:
            return {bytes({s.y}), bytes({s.u, s.v})};
        case Format::Format_YUYV:
            return {bytes({s.y, s.u, s.y, s.v})};
        default:
            return {bytes({s.y}), bytes({s.u}), bytes({s.v})};
    }
}

TEST(CameraFrameColour, ReachesTheEncoderAsLimitedBt601AndAViewAsMeant) {
    media::VideoFrameScaler scaler;
    const YuvPicture picture = yuv420Picture(kSize);
    ASSERT_TRUE(picture);
    for (const Layout& layout : kLayouts) {
        for (const ColourCase& c : kCases) {
            const std::string label = std::string(layout.label) + ", " + c.label;
            Format format(kSize, layout.format);
            format.setColorRange(c.range);
            format.setColorSpace(c.matrix);
            const QVideoFrame frame =
                PatternFrames::filled(format, planesOf(layout.format, c.camera));

            ASSERT_TRUE(scaler.toYuv420(frame, picture.get())) << label;
            // Rows are stepped by linesize because they may be padded beyond the width. Chroma is
            // halved both ways, so luma pixel (16, 8) belongs to chroma sample (8, 4).
            const int centre[] = {picture->data[0][8 * picture->linesize[0] + 16],
                                  picture->data[1][4 * picture->linesize[1] + 8],
                                  picture->data[2][4 * picture->linesize[2] + 8]};
            // A tolerance of 1 allows for rounding yet still tells an unconverted 16 from the
            // expected 30.
            EXPECT_NEAR(centre[0], c.encoded.y, 1) << label;
            EXPECT_NEAR(centre[1], c.encoded.u, 2) << label;
            EXPECT_NEAR(centre[2], c.encoded.v, 2) << label;

            // The view is made from the original frame, not from the encoder's picture, so its
            // colours are checked independently.
            const QImage view = scaler.toRgb(frame, {});
            ASSERT_FALSE(view.isNull()) << label;
            const QColor shown = view.pixelColor(16, 8);
            EXPECT_NEAR(shown.red(), c.shown.red(), 3) << label;
            EXPECT_NEAR(shown.green(), c.shown.green(), 3) << label;
            EXPECT_NEAR(shown.blue(), c.shown.blue(), 3) << label;
        }
    }
}

}  // namespace
