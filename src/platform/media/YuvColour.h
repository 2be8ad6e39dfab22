#pragma once

#include <QColor>

namespace media {

// A colour as 8-bit YUV samples in BT.601 limited range, the encoding cameras deliver.
struct YuvColour {
    int y = 16;
    int u = 128;
    int v = 128;

    static YuvColour of(const QColor& colour);
};

}  // namespace media
