#pragma once

#include <QString>

// Sizes (in 320-dpi units) and colours both room screens share.
struct RoomStyle {
    static inline const QString SCREEN_BACKGROUND = QStringLiteral("#000000");
    static inline const QString END_VIEW_BACKGROUND = QStringLiteral("#ffffff");
    static inline const QString BAR_BACKGROUND = QStringLiteral("#222222");
    static inline const QString BAR_TEXT = QStringLiteral("#ffffff");

    static constexpr int HEADER_HEIGHT = 88;
    static constexpr int ICON_BAR_HEIGHT = 112;
    static constexpr int SUB_VIDEO_WIDTH = 180;
    static constexpr int SUB_VIDEO_HEIGHT = 240;
    static constexpr int SUB_VIDEO_MARGIN = 16;
};
