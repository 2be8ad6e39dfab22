#include <gtest/gtest.h>

#include <QImage>
#include <QVideoFrameFormat>
#include <atomic>
#include <cstring>
#include <thread>

#include "platform/media/VideoFrameImage.h"

namespace {

QVideoFrame frameOf(const QImage& image) {
    QVideoFrame frame(QVideoFrameFormat(
        image.size(), QVideoFrameFormat::pixelFormatFromImageFormat(image.format())));
    if (!frame.map(QVideoFrame::WriteOnly)) return {};
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), image.constScanLine(y),
                    size_t(image.bytesPerLine()));
    }
    frame.unmap();
    return frame;
}

// The screen and the encoder convert the same captured frame at the same moment. Done one at a
// time, the second conversion finds the first one's picture; raced, each thread made its own
// and the frame's shared cache was overwritten under the other (leaked or freed twice).
TEST(VideoFrameImage, TwoThreadsConvertingOneFrameShareOnePicture) {
    QImage source(160, 120, QImage::Format_ARGB32_Premultiplied);
    for (int round = 0; round < 400; ++round) {
        source.fill(QColor(round % 256, 40, 200));
        const QVideoFrame frame = frameOf(source);
        ASSERT_TRUE(frame.isValid());
        std::atomic<bool> go{false};
        QImage first;
        QImage second;
        std::thread a([&] {
            while (!go) {
            }
            first = media::VideoFrameImage::of(frame);
        });
        std::thread b([&] {
            while (!go) {
            }
            second = media::VideoFrameImage::of(frame);
        });
        go = true;
        a.join();
        b.join();
        ASSERT_FALSE(first.isNull());
        ASSERT_EQ(first.constBits(), second.constBits()) << "round " << round;
        EXPECT_EQ(first.pixelColor(5, 5), QColor(round % 256, 40, 200)) << "round " << round;
    }
}

TEST(VideoFrameImage, AnInvalidFrameHasNoPicture) {
    EXPECT_TRUE(media::VideoFrameImage::of(QVideoFrame()).isNull());
}

}  // namespace
