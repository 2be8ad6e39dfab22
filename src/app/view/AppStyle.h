/*
 * Gathers the sizes, colours and durations that the views read while they build themselves. The
 * views pass lengths through ui::Scale::px before handing them to Qt, whereas text sizes go to
 * AppLook as plain units. Names ending in _MS are milliseconds and CHAT_ROW_OPACITY is a ratio, so
 * neither belongs in that conversion. The inline members let many sources include the header and
 * still share one definition of each value.
 */
#pragma once

#include <QString>

// Sizes (in 320-dpi units of the 720 x 1280 stage), colours and durations of the one-to-one
// screens and popups.
struct AppStyle {
    // Palette.
    static inline const QString BASE = QStringLiteral("#0E0F13");
    static inline const QString SURFACE = QStringLiteral("#1C1F26");
    static inline const QString SURFACE_RAISED = QStringLiteral("#262A33");
    static inline const QString LINE = QStringLiteral("#3A3F4A");
    static inline const QString TEXT = QStringLiteral("#FFFFFF");
    static inline const QString TEXT_DIM = QStringLiteral("#AEB4BF");
    // Same value as BASE; ColorPopupView picks it for text when a record's background is light.
    static inline const QString TEXT_DARK = QStringLiteral("#0E0F13");
    static inline const QString ACCENT = QStringLiteral("#FF4F8B");
    static inline const QString ACCENT_DEEP = QStringLiteral("#CC0066");
    static inline const QString INFO = QStringLiteral("#33B5E5");
    static inline const QString SUCCESS = QStringLiteral("#34C77B");
    static inline const QString DANGER = QStringLiteral("#FF4D4F");
    static inline const QString DANGER_DEEP = QStringLiteral("#C43436");
    static inline const QString VIDEO_GROUND = QStringLiteral("#000000");
    // Qt reads eight digits as #AARRGGBB, so the first pair is the opacity: 0x99 is 153 of 255,
    // black at 60 percent.
    static inline const QString DIM = QStringLiteral("#99000000");
    // Black at about 45 percent: 0x73 is 115 of 255.
    static inline const QString OVER_VIDEO = QStringLiteral("#73000000");

    // Text sizes.
    static constexpr int FONT_CAPTION = 24;
    static constexpr int FONT_BODY = 28;
    static constexpr int FONT_TITLE = 32;

    // Space.
    static constexpr int MARGIN = 24;
    static constexpr int GAP = 16;
    static constexpr int ACTION_BAR_HEIGHT = 96;
    static constexpr int BUTTON_HEIGHT = 96;
    static constexpr int SMALL_BUTTON_HEIGHT = 88;
    static constexpr int INPUT_HEIGHT = 88;
    static constexpr int RADIUS = 24;
    static constexpr int BUSY_SIZE = 88;

    // Registration screen.
    static constexpr int AGREEMENT_HEIGHT = 520;
    static constexpr int COMMENT_HEIGHT = 88;

    // User rows.
    static constexpr int ROW_HEIGHT = 144;
    static constexpr int AVATAR_SIZE = 112;

    // Popups.
    static constexpr int DIALOG_WIDTH = 450;
    static constexpr int CAMERA_PICKER_WIDTH = 500;
    // CameraSelectPopupView adds 8 units to this for each row, so a row takes 104 units of the
    // list's height.
    static constexpr int CAMERA_ROW_HEIGHT = 96;
    static constexpr int REPORT_INPUT_HEIGHT = 200;
    static constexpr int POPUP_FADE_MS = 200;

    // Video chat screen.
    static constexpr int VIDEO_AREA_HEIGHT = 720;
    static constexpr int SUB_VIDEO_WIDTH = 180;
    static constexpr int SUB_VIDEO_HEIGHT = 240;
    static constexpr int CHAT_AREA_HEIGHT = 104;
    static constexpr int CHAT_VIEW_GAP = 8;
    static constexpr int CHAT_ROW_PADDING = 30;
    static constexpr int CHAT_ROW_RADIUS = 5;
    static constexpr double CHAT_ROW_OPACITY = 0.5;
    static constexpr int SEND_BUTTON_WIDTH = 140;

    // Screens change with this cross-fade.
    static constexpr int CROSS_FADE_MS = 200;
};
