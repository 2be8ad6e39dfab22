/*
 * Helpers that let codec tests collect what a source sends, tell its messages apart and judge the
 * pictures. A test usually attaches a RecordingSink, waits for frames, then passes them to the
 * predicates or to x264Options, which work on the FLV tag payload as sent. quadrants and
 * meanDifference serve the comparison of pictures before and after lossy coding.
 */
#pragma once

#include <QImage>
#include <QList>
#include <QMap>
#include <QPainter>
#include <cmath>

#include "platform/media/FlvVideoTag.h"
#include "platform/rtmp/MediaFrame.h"
#include "platform/rtmp/MediaSink.h"

namespace media::test {

// Collects what a media source hands to one sink.
struct RecordingSink : rtmp::MediaSink {
    void onMediaFrame(const rtmp::MediaFrame& frame) override { frames.append(frame); }
    // Kept in order of arrival, so the first entry is the first message the sink was given.
    QList<rtmp::MediaFrame> frames;
};

inline bool isSequenceHeader(const rtmp::MediaFrame& frame) {
    const auto tag = FlvVideoTag::decode(frame.payload);
    return tag && tag->packetType == FlvVideoTag::SequenceHeader;
}

// The packet type has to be tested as well as the flag, because FLV marks a sequence header as a
// key frame too. A payload that does not parse gives false.
inline bool isKeyPicture(const rtmp::MediaFrame& frame) {
    const auto tag = FlvVideoTag::decode(frame.payload);
    return tag && tag->packetType == FlvVideoTag::Nalu && tag->keyFrame;
}

// The options x264 wrote into a picture's user-data SEI ("x264 - core ... options: a=1 b=2"),
// empty when the picture carries none.
inline QMap<QString, QString> x264Options(const QByteArray& tagPayload) {
    static const QByteArray kMark = "options: ";
    const qsizetype at = tagPayload.indexOf(kMark);
    if (at < 0) return {};
    const qsizetype from = at + kMark.size();
    // The text ends at a zero byte. If there is none, the length -1 makes mid take the rest of the
    // payload.
    const qsizetype end = tagPayload.indexOf('\0', from);
    const QString text = QString::fromLatin1(tagPayload.mid(from, end < 0 ? -1 : end - from));
    QMap<QString, QString> options;
    for (const QString& option : text.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype equals = option.indexOf(u'=');
        // Splits at the first equals sign: "rc=crf" gives rc and crf. Words without one, or
        // without a name before it, are skipped.
        if (equals > 0) options.insert(option.left(equals), option.mid(equals + 1));
    }
    return options;
}

// Four large colour quadrants: easy to recognise after lossy coding.
inline QImage quadrants(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height / 2, QColor(220, 40, 40));
    // The right and lower parts take the remainder, so an odd width of 161 splits into 80 and 81
    // and no pixel stays unpainted.
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, QColor(40, 200, 40));
    painter.fillRect(0, height / 2, width / 2, height - height / 2, QColor(40, 40, 220));
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2,
                     QColor(240, 240, 240));
    return image;
}

// Mean absolute difference per channel, 0 to 255.
inline double meanDifference(const QImage& a, const QImage& b) {
    // Both become RGB32 so that a row can be read as QRgb values. The loops follow the first
    // image's size, so the second must be at least as large, and neither may be empty. Black
    // against white sums to 765 per pixel, a mean of 255.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            sum += std::abs(qRed(p[col]) - qRed(q[col])) +
                   std::abs(qGreen(p[col]) - qGreen(q[col])) +
                   std::abs(qBlue(p[col]) - qBlue(q[col]));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

}  // namespace media::test
