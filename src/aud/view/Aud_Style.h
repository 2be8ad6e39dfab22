#pragma once

#include <QString>

// Sizes (in layout units of the 720 x 1280 stage), colours and captions of the audience's
// room screen.
struct Aud_Style {
    static inline const QString HEADER_COLOR = QStringLiteral("#3300cc");
    static constexpr int NAME_FONT_SIZE = 18;
    static inline const QString POINT_CAPTION = QStringLiteral("所持ポイント");
};
