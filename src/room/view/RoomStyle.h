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

    // Room popups with content (profile, present, online comment, notices).
    static constexpr int POPUP_WIDTH = 640;
    static constexpr int POPUP_PADDING = 24;
    static constexpr int POPUP_BODY_TOP = 104;  // below the frame's title bar
    static constexpr int POPUP_GAP = 16;
    static constexpr int POPUP_TEXT_SIZE = 28;
    static constexpr int POPUP_CAPTION_SIZE = 24;
    static inline const QString POPUP_TEXT = QStringLiteral("#FFFFFF");
    static inline const QString POPUP_TEXT_DIM = QStringLiteral("#AEB4BF");
    static inline const QString POPUP_SURFACE = QStringLiteral("#1C1F26");
    static inline const QString POPUP_SURFACE_RAISED = QStringLiteral("#262A33");
    static inline const QString POPUP_LINE = QStringLiteral("#3A3F4A");
    static inline const QString POPUP_WARNING = QStringLiteral("#FFB23F");
    // The profile rows sit on a light card so that either role's title colour reads.
    static inline const QString PROFILE_CARD = QStringLiteral("#FFFFFF");
    static inline const QString PROFILE_VALUE = QStringLiteral("#0E0F13");
    static constexpr int PROFILE_ROW_GAP = 12;
    static constexpr int PROFILE_PICTURE_WIDTH = 240;
    static constexpr int PROFILE_PICTURE_HEIGHT = 320;
    static constexpr int PROFILE_CAP_MARGIN = 80;  // the card ends this far above the view's bottom
};
