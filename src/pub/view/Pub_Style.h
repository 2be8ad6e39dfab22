#pragma once

#include <QString>

// Sizes (in layout units of the 720 x 1280 stage), colours and captions of the publisher's
// room screen.
struct Pub_Style {
    static constexpr int HANDLE_HEIGHT = 56;
    static constexpr int HANDLE_FONT_SIZE = 32;
    static constexpr int WAIT_BAR_HEIGHT = 120;
    static constexpr int ONLINE_COMMENT_HEIGHT = 45;
    static constexpr int MIC_METER_WIDTH = 440;
    static constexpr int MIC_METER_HEIGHT = 48;
    // the sound check: its top below the active view's, and its meter and button on its picture
    static constexpr int SOUND_CHECK_TOP = 84;
    static constexpr int SOUND_CHECK_METER_X = 112;
    static constexpr int SOUND_CHECK_METER_Y = 36;
    static constexpr int SOUND_CHECK_BUTTON_Y = 152;

    // the no-video overlay: a plain fill with the picture in its middle
    static constexpr int NO_VIDEO_PICTURE_SIZE = 320;
    static inline const QString NO_VIDEO_FILL = QStringLiteral("#0E0F13");

    // the mosaic: mask tiles, the button below the handle name, the level slider under it
    static constexpr int MOSAIC_TILE_SIZE = 64;
    static constexpr int MOSAIC_BUTTON_SIZE = 96;
    static constexpr int MOSAIC_SLIDER_WIDTH = 400;
    static constexpr int MOSAIC_SLIDER_HEIGHT = 96;
    static constexpr int MOSAIC_SLIDER_PADDING = 32;
    static constexpr int MOSAIC_SLIDER_FADE_MS = 200;
    static inline const QString MOSAIC_TRACK_COLOR = QStringLiteral("#3A3F4A");
    static inline const QString MOSAIC_FILL_COLOR = QStringLiteral("#FF4F8B");
    static inline const QString MOSAIC_THUMB_COLOR = QStringLiteral("#FFFFFF");

    static inline const QString PREPARE_HEADER_COLOR = QStringLiteral("#333333");
    static inline const QString WAIT_HEADER_COLOR = QStringLiteral("#cc0066");
    static inline const QString TWO_SHOT_HEADER_COLOR = QStringLiteral("#3300cc");
    static inline const QString ONLINE_COMMENT_BACKGROUND = QStringLiteral("#cc1C1F26");
    static inline const QString ONLINE_COMMENT_COLOR = QStringLiteral("#CC0066");

    static inline const QString START_WAIT_CAPTION = QStringLiteral("待機を開始");
    static inline const QString START_RENDEZVOUS_CAPTION = QStringLiteral("待ち合わせ");
    static inline const QString PREPARE_CAPTION = QStringLiteral("準備中");
    static inline const QString POINT_CAPTION = QStringLiteral("獲得ポイント");
    static inline const QString PREVIEW_CAPTION = QStringLiteral("プレビュー中 ");
    static inline const QString PREVIEW_UNIT = QStringLiteral(" 人");

    // The start-wait confirmation's card: its texts are dark on a light card.
    static inline const QString START_WAIT_CARD = QStringLiteral("#FFFFFF");
    static inline const QString START_WAIT_TEXT = QStringLiteral("#000000");
    static inline const QString START_WAIT_HEADLINE_COLOR = QStringLiteral("#F9005D");
    static constexpr int START_WAIT_TEXT_SIZE = 36;
    // The prepare-mode explanation's text runs.
    static constexpr int EXPLANE_TEXT_SIZE = 29;
    static inline const QString EXPLANE_HIGHLIGHT_COLOR = QStringLiteral("#F9005D");

    // Online-comment popup.
    static constexpr int ONLINE_COMMENT_ROW_TOP = 96;
    static constexpr int ONLINE_COMMENT_ROW_HEIGHT = 88;
    static constexpr int ONLINE_COMMENT_HINT_TOP = 192;
    static constexpr int ONLINE_COMMENT_HINT_HEIGHT = 36;
    static constexpr int ONLINE_COMMENT_RADIUS = 16;

    // Chat-start notice.
    static constexpr int CHAT_START_WIDTH = 452;
    static constexpr int CHAT_START_HEIGHT = 234;
    static constexpr int CHAT_START_RADIUS = 24;
    static constexpr int CHAT_START_BORDER = 4;
    static constexpr int CHAT_START_NAME_SIZE = 32;
    static constexpr int CHAT_START_CAPTION_SIZE = 24;
    static constexpr int CHAT_START_STOP_WIDTH = 264;
    static constexpr int CHAT_START_STOP_HEIGHT = 88;
    static constexpr int CHAT_START_BLINK_MS = 600;
    static constexpr int CHAT_START_SOUND_MS = 10000;
    static constexpr int CHAT_START_SOUND_LOOPS = 100;
    static constexpr double CHAT_START_VOLUME = 0.5;
    static inline const QString CHAT_START_FILL = QStringLiteral("#CC0066");
    static inline const QString CHAT_START_BLINK = QStringLiteral("#FF4F8B");
    static inline const QString CHAT_START_BORDER_COLOR = QStringLiteral("#FFFFFF");

    // Admin alert.
    static constexpr int ADMIN_ALERT_HEIGHT = 230;
    static constexpr int ADMIN_ALERT_CLOSE_MS = 60000;
    static constexpr int ADMIN_ALERT_HEADING_TOP = 16;
    static constexpr int ADMIN_ALERT_HEADING_HEIGHT = 48;
    static constexpr int ADMIN_ALERT_HEADING_WIDTH = 320;
    static constexpr int ADMIN_ALERT_TEXT_SIZE = 28;
};
