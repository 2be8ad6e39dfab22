#pragma once

#include <QString>

// Sizes (in layout units of the 720 x 1280 stage), colours and durations both room screens
// share.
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

    // Palette.
    static inline const QString SURFACE = QStringLiteral("#1C1F26");
    static inline const QString OVER_VIDEO = QStringLiteral("rgba(0,0,0,115)");
    static inline const QString TEXT = QStringLiteral("#FFFFFF");
    static inline const QString TEXT_DIM = QStringLiteral("#AEB4BF");
    static inline const QString ACCENT = QStringLiteral("#FF4F8B");
    static inline const QString WARNING = QStringLiteral("#FFB23F");

    // Text sizes.
    static constexpr int CAPTION_FONT_SIZE = 24;
    static constexpr int CHAT_FONT_SIZE = 28;
    static constexpr int NAME_FONT_SIZE = 32;
    static constexpr int NUMBER_FONT_SIZE = 40;

    // The chat displays: where both stand, above the icon bar, and the history's rows.
    static constexpr int SCREEN_MARGIN = 24;
    static constexpr int CHAT_HEIGHT = 340;
    static constexpr int BOTTOM_COLUMN_HEIGHT = 680;
    static constexpr int CHAT_BOTTOM_GAP = 16;
    static constexpr int CHAT_ROW_SIDE_MARGIN = 10;
    static constexpr int CHAT_ROW_TOP_MARGIN = 2;
    static constexpr int CHAT_ROW_BOTTOM_MARGIN = 2;
    static constexpr int CHAT_ROW_EXTRA_HEIGHT = 8;
    static constexpr int CHAT_ROW_MIN_HEIGHT = 30;
    static constexpr int CHAT_HISTORY_PADDING = 16;
    static constexpr int CHAT_HISTORY_MAX_LINES = 500;
    static constexpr int BALLOON_GAP = 8;
    static constexpr int BALLOON_PADDING = 16;
    static constexpr int BALLOON_POINTER = 24;
    static constexpr int BALLOON_LIFE_MS = 3000;

    // The count-down bar.
    static constexpr int COUNT_DOWN_HEIGHT = 72;
    static constexpr int COUNT_DOWN_TICK_MS = 1000;
    static constexpr int COUNT_DOWN_BLINK_MS = 500;
    static constexpr int COUNT_DOWN_BLINK_FROM = 10;

    // Name labels and the point display.
    static constexpr int NAME_HEIGHT = 56;
    static constexpr int POINT_HEIGHT = 88;
    static constexpr int POINT_WIDTH = 240;
};
