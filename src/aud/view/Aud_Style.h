#pragma once

#include <QString>

// Sizes (in layout units of the 720 x 1280 stage), colours and captions of the audience's
// room screen.
struct Aud_Style {
    static inline const QString HEADER_COLOR = QStringLiteral("#3300cc");
    static constexpr int NAME_FONT_SIZE = 18;
    static inline const QString POINT_CAPTION = QStringLiteral("所持ポイント");

    // Present popup.
    static constexpr int PRESENT_BUTTON_WIDTH = 184;
    static constexpr int PRESENT_BUTTON_HEIGHT = 96;
    static constexpr int PRESENT_BUTTON_MIN = 21;
    static constexpr int PRESENT_LABEL_SIZE = 32;
    static constexpr double PRESENT_DOWN_ALPHA = 0.5;
    static constexpr double PRESENT_DISABLED_OPACITY = 0.5;
};
