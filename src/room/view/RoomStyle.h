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

    // camera list and its rows
    static constexpr int CAMERA_ROW_HEIGHT = 71;
    static constexpr int CAMERA_ROW_MARGIN = 16;
    static constexpr int CAMERA_LIST_FONT_SIZE = 29;
    static constexpr int CAMERA_LIST_WIDTH = 318;
    static inline const QString CAMERA_LIST_BORDER = QStringLiteral("#000000");
    static inline const QString CAMERA_ROW_FILL = QStringLiteral("#ffffff");
    static inline const QString CAMERA_ROW_CARET_FILL = QStringLiteral("#b2f0ed");
    static inline const QString CAMERA_ROW_TEXT = QStringLiteral("#000000");
};
