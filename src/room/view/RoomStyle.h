#pragma once

#include <QString>

// Sizes (in 320-dpi units) and colours both room screens share.
struct RoomStyle {
    static inline const QString SCREEN_BACKGROUND = QStringLiteral("#000000");
    static inline const QString END_VIEW_BACKGROUND = QStringLiteral("#ffffff");
    static inline const QString BAR_BACKGROUND = QStringLiteral("#222222");
    static inline const QString BAR_TEXT = QStringLiteral("#ffffff");

    static constexpr int HEADER_HEIGHT = 88;
    static constexpr int ICON_BAR_HEIGHT = 128;
    static constexpr int SUB_VIDEO_WIDTH = 180;
    static constexpr int SUB_VIDEO_HEIGHT = 240;
    static constexpr int SUB_VIDEO_MARGIN = 16;

    // Palette of popups and controls.
    static inline const QString SURFACE = QStringLiteral("#1C1F26");
    static inline const QString SURFACE_RAISED = QStringLiteral("#262A33");
    static inline const QString LINE = QStringLiteral("#3A3F4A");
    static inline const QString TEXT = QStringLiteral("#FFFFFF");
    static inline const QString TEXT_DIM = QStringLiteral("#AEB4BF");
    static inline const QString ACCENT = QStringLiteral("#FF4F8B");
    static inline const QString ACCENT_DEEP = QStringLiteral("#CC0066");
    static inline const QString LINK = QStringLiteral("#33B5E5");
    static inline const QString KIT_BROKEN_IMAGE = QStringLiteral("#FF4D4F");

    // Text sizes.
    static constexpr int TEXT_CAPTION = 24;
    static constexpr int TEXT_BODY = 28;
    static constexpr int TEXT_TITLE = 32;

    // Dialog frame: corner radius, title bar, margins, the body panel's bottom offset unless a
    // dialog sets its own.
    static constexpr int DIALOG_RADIUS = 24;
    static constexpr int DIALOG_PANEL_RADIUS = 16;
    static constexpr int DIALOG_TITLE_HEIGHT = 104;
    static constexpr int DIALOG_MARGIN = 24;
    static constexpr int DIALOG_GAP = 16;
    static constexpr int DIALOG_LINE_WIDTH = 2;
    static constexpr int DIALOG_PANEL_BOTTOM = 24;

    // Popup navigators: the dimming of the first modal popup, the place of popups shown below
    // the top, and the heights the navigators give.
    static constexpr qreal MODAL_DIM_OPACITY = 0.4;
    static constexpr int POPUP_TOP_X = 0;
    static constexpr int POPUP_TOP_Y = 80;
    static constexpr int NEED_UPDATE_HEIGHT = 340;
    static constexpr int NOTIFY_HEIGHT = 322;
    static constexpr int CONFIRM_HEIGHT = 361;
    static constexpr int CONFIRM_PANEL_BOTTOM = 138;
    static constexpr int ONLINE_COMMENT_HEIGHT = 235;
    static constexpr int PRESENT_HEIGHT = 322;
    // The viewer's camera balloon by chat mode: peep, and two-shot with the camera list.
    static constexpr int CAMERA_BALLOON_WIDTH = 366;
    static constexpr int CAMERA_BALLOON_PEEP_HEIGHT = 130;
    static constexpr int CAMERA_BALLOON_TWO_SHOT_HEIGHT = 465;
    static constexpr int NEED_UPDATE_PANEL_BOTTOM = 100;

    // camera list and its rows
    static constexpr int CAMERA_ROW_HEIGHT = 71;
    static constexpr int CAMERA_ROW_MARGIN = 16;
    static constexpr int CAMERA_LIST_FONT_SIZE = 29;
    static constexpr int CAMERA_LIST_WIDTH = 318;
    static inline const QString CAMERA_LIST_BORDER = QStringLiteral("#000000");
    static inline const QString CAMERA_ROW_FILL = QStringLiteral("#ffffff");
    static inline const QString CAMERA_ROW_CARET_FILL = QStringLiteral("#b2f0ed");
    static inline const QString CAMERA_ROW_TEXT = QStringLiteral("#000000");
    static inline const QString WARNING = QStringLiteral("#FFB23F");
    // Numbers that must be read at a glance (count-down, points).
    static constexpr int TEXT_NUMBER = 40;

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
    static constexpr int BALLOON_LIFE_MS = 3000;

    // Buttons: the glyph at the start of a wide button, before its caption; the bars' buttons.
    static constexpr int WIDE_BUTTON_GLYPH_WIDTH = 80;
    static constexpr int ICON_BAR_INSET = 27;
    static constexpr int HEADER_BUTTON_SIZE = 72;

    // The count-down bar.
    static constexpr int COUNT_DOWN_HEIGHT = 72;
    static constexpr int COUNT_DOWN_TICK_MS = 1000;
    static constexpr int COUNT_DOWN_BLINK_MS = 500;
    static constexpr int COUNT_DOWN_BLINK_FROM = 10;

    // Name labels and the point display.
    static constexpr int NAME_HEIGHT = 56;
    static constexpr int POINT_HEIGHT = 88;
    static constexpr int POINT_WIDTH = 240;

    // camera balloons: the performer's first height and the room below its rows (margin and
    // pointer), the inner margin and gaps of both
    static constexpr int PUB_CAMERA_BALLOON_HEIGHT = 354;
    static constexpr int PUB_CAMERA_BALLOON_BELOW = 62;
    static constexpr int CAMERA_BALLOON_MARGIN = 24;
    static constexpr int CAMERA_BALLOON_GAP = 8;
    static constexpr int CAMERA_BALLOON_TITLE_SIZE = 28;
    static constexpr int CAMERA_BALLOON_POINTER = 24;

    // Room popups with content (profile, present, online comment, notices).
    static constexpr int POPUP_WIDTH = 640;
    // The profile rows sit on a light card so that either role's title colour reads.
    static inline const QString PROFILE_CARD = QStringLiteral("#FFFFFF");
    static inline const QString PROFILE_VALUE = QStringLiteral("#0E0F13");
    static constexpr int PROFILE_ROW_GAP = 12;
    static constexpr int PROFILE_PICTURE_WIDTH = 240;
    static constexpr int PROFILE_PICTURE_HEIGHT = 320;
};
