/*
 * Holds the vocabulary of the publisher core: notification names, status and flag values, limits,
 * request paths and colours. The names are kept once, in the PUB_NOTIFICATIONS list, which is
 * expanded twice inside Pub_AppConst, first into constants and then into the entries of the name
 * table, so the two cannot drift apart. Pub_AppConst inherits the shared room values, which lets
 * PubRole pass it to the room templates as AppConst. The two colours are plain text in different
 * notations, 0xCC0066 and #3300cc, so one cannot simply stand in for the other.
 */
#pragma once

#include "room/constant/RoomAppConst.h"

// Notification names only the publisher declares, and its own value of the one name whose value
// differs per role.
#define PUB_NOTIFICATIONS(X)                                                                \
    X(VIEW_ADD_SYSTEM_COMMENT_LOG, "view_add_system_comment_log")                           \
    X(VIEW_ATTACH_CAMERA_TO_MAIN_VIDEO, "view_attach_camera_to_main_video")                 \
    X(VIEW_CHANGE_MOSAIC_LEVEL, "view_change_mosaic_level")                                 \
    X(VIEW_CLICK_CLOSE_EXPLANE_PREPARE_MODE, "view_click_close_explane_prepare_mode")       \
    X(VIEW_CLICK_CLOSE_ONLINE_COMMENT, "view_click_close_online_comment")                   \
    X(VIEW_CLICK_EXPLANE_PREPARE_MODE, "view_click_explane_prepare_mode")                   \
    X(VIEW_CLICK_ONLINE_COMMENT, "view_click_online_comment")                               \
    X(VIEW_CLICK_SEND_ONLINE_COMMENT, "view_click_send_online_comment")                     \
    X(VIEW_CLICK_START_RENDEZVOUS, "view_click_start_rendezvous")                           \
    X(VIEW_CLICK_START_WAIT, "view_click_start_wait")                                       \
    X(VIEW_CLOSE_ADMIN_ALERT, "view_close_admin_alert")                                     \
    X(VIEW_CLOSE_CHAT_START, "view_close_chat_start")                                       \
    X(VIEW_CLOSE_SOUND_DEVICE_SETTING, "view_close_sound_device_setting")                   \
    X(VIEW_CONFIRMED_START_WAIT, "view_confirmed_start_wait")                               \
    X(VIEW_GET_AUDIENCE_INFO, "view_get_audience_info")                                     \
    X(VIEW_GET_AUDIENCE_PROFILE, "view_get_audience_profile")                               \
    X(VIEW_GET_ORIENTATION_TO_MAIN_VIDEO, "view_get_orientation_to_main_video")             \
    X(VIEW_GET_PREPARE_INFO, "view_get_prepare_info")                                       \
    X(VIEW_GET_PUBLISHER_INFO, "view_get_publisher_info")                                   \
    X(VIEW_GET_WAIT_INFO, "view_get_wait_info")                                             \
    X(VIEW_HIDE_MOSAIC_SLIDER, "view_hide_mosaic_slider")                                   \
    X(VIEW_PLAY_SOUND_CHECK, "view_play_sound_check")                                       \
    X(VIEW_REFRESH_AUDIENCE_VIDEO, "view_refresh_audience_video")                           \
    X(VIEW_REQUEST_ANSWER_CHANGE_IMAGE_QUALITY, "view_request_answer_change_image_quality") \
    X(VIEW_REQUEST_CAMERA_INFO_MAIN, "view_request_camera_info_main")                       \
    X(VIEW_REQUEST_ONLINE_COMMENT, "view_request_online_comment")                           \
    X(VIEW_REQUEST_START_WAIT, "view_request_start_wait")                                   \
    X(VIEW_REQUEST_WAITING_ONLINE_COMMENT, "view_request_waiting_online_comment")           \
    X(VIEW_ROTATE_MAIN_VIDEO, "view_rotate_main_video")                                     \
    X(VIEW_ROTATE_SUB_VIDEO, "view_rotate_sub_video")                                       \
    X(VIEW_SEND_CAMERA_INFO, "view_send_camera_info")                                       \
    X(VIEW_SET_MOSAIC_LEVEL, "view_set_mosaic_level")                                       \
    X(VIEW_SET_PREPARE_MODE, "view_set_prepare_mode")                                       \
    X(VIEW_SHOW_ALREADY_LOGGED_IN, "view_show_already_logged_in")                           \
    X(VIEW_SHOW_CHAT_START, "view_show_chat_start")                                         \
    X(VIEW_SHOW_CONFIRM_START_WAIT, "view_show_confirm_start_wait")                         \
    X(VIEW_SHOW_EXPLANE_PREPARE_MODE, "view_show_explane_prepare_mode")                     \
    X(VIEW_SHOW_MOSAIC_MASK, "view_show_mosaic_mask")                                       \
    X(VIEW_SHOW_ONLINE_COMMENT, "view_show_online_comment")                                 \
    X(VIEW_SHOW_SOUND_DEVICE_SETTING, "view_show_sound_device_setting")                     \
    X(VIEW_SHOW_STEP_FAILED, "view_show_step_failed")                                       \
    X(VIEW_START_PLAY_AUDIENCE_VIDEO, "view_start_play_audience_video")                     \
    X(VIEW_START_REMOVE_SLIDER_TIMER, "view_start_remove_slider_timer")                     \
    X(VIEW_SUCCESS_HIDE_MOSAIC_SLIDER, "view_success_hide_mosaic_slider")                   \
    X(VIEW_UPDATE_WAIT_PARAM, "view_update_wait_param")                                     \
    X(MODEL_FAILED_GET_AUDIENCE_PROFILE, "model_failed_get_audience_profile")               \
    X(MODEL_FAILED_GET_PREPARE_INFO, "model_failed_get_prepare_info")                       \
    X(MODEL_FAILED_GET_WAIT_INFO, "model_failed_get_wait_info")                             \
    X(MODEL_FAILED_REQUEST_ONLINE_COMMENT, "model_failed_request_online_comment")           \
    X(MODEL_FAILED_REQUEST_PUBLISHER_UPDATE, "model_failed_request_publisher_update")       \
    X(MODEL_FAILED_REQUEST_START_WAIT, "model_failed_request_start_wait")                   \
    X(MODEL_GET_ADMIN_ALERT_COMMENT, "model_get_admin_alert_comment")                       \
    X(MODEL_GET_CUT_PUBLISHER, "model_get_cut_publisher")                                   \
    X(MODEL_GET_MOVE_PREMIUM_TWO_SHOT, "model_get_move_premium_two_shot")                   \
    X(MODEL_GET_ONLINE_COMMENT, "model_get_online_comment")                                 \
    X(MODEL_GET_PERFORMER_POINT, "model_get_performer_point")                               \
    X(MODEL_GET_PLAY_STREAM, "model_get_play_stream")                                       \
    X(MODEL_GET_PRESENT, "model_get_present")                                               \
    X(MODEL_GET_PREVIEW_COUNT, "model_get_preview_count")                                   \
    X(MODEL_GET_START_WAIT, "model_get_start_wait")                                         \
    X(MODEL_GET_STATUS_CAMERA, "model_get_status_camera")                                   \
    X(MODEL_LOST_PLAY_STREAM, "model_lost_play_stream")                                     \
    X(MODEL_SUCCESS_GET_AUDIENCE_PROFILE, "model_success_get_audience_profile")             \
    X(MODEL_SUCCESS_GET_PREPARE_INFO, "model_success_get_prepare_info")                     \
    X(MODEL_SUCCESS_GET_WAIT_INFO, "model_success_get_wait_info")                           \
    X(MODEL_SUCCESS_REQUEST_ANSWER_CHANGE_IMAGE_QUALITY,                                    \
      "model_success_request_answer_change_image_quality")                                  \
    X(MODEL_SUCCESS_REQUEST_ONLINE_COMMENT, "model_success_request_online_comment")         \
    X(MODEL_SUCCESS_REQUEST_START_WAIT, "model_success_request_start_wait")                 \
    X(CONTROLLER_ATTACH_CAMERA_TO_MAIN_VIDEO, "controller_attach_camera_to_main_video")     \
    X(CONTROLLER_FAILED_REQUEST_END_CHAT, "controller_failed_request_end_chat")             \
    X(CONTROLLER_SHOW_CHAT_START, "controller_show_chat_start")                             \
    X(CONTROLLER_SHOW_CONFIRM_EXIT, "controller_show_confirm_exit")                         \
    X(CONTROLLER_SHOW_DEFAULT_MOSAIC, "controller_show_default_mosaic")                     \
    X(CONTROLLER_SUCCESS_CHANGE_VIDEO_QUARITY, "controller_success_change_video_quarity")   \
    X(CONTROLLER_SUCCESS_GET_AUDIENCE_INFO, "controller_success_get_audience_info")         \
    X(CONTROLLER_SUCCESS_GET_PUBLISHER_INFO, "controller_success_get_publisher_info")       \
    X(CONTROLLER_SUCCESS_REFRESH_AUDIENCE_VIDEO,                                            \
      "controller_success_get_chat_info_refresh_my_video")

// The publisher core's table: the shared names and values plus its own.
struct Pub_AppConst : RoomAppConst {
    // Expands each X(identifier, text) pair into a constant; a new notification needs just one new
    // line in the list above. The text is not always the identifier in lower case:
    // CONTROLLER_SUCCESS_REFRESH_AUDIENCE_VIDEO stands for
    // "controller_success_get_chat_info_refresh_my_video". Senders and receivers should therefore
    // use the constant and not spell the text out. A name declared here also hides one of the same
    // name in RoomAppConst, which is how the publisher can have its own value for it.
    PUB_NOTIFICATIONS(PELIVO_NOTIFICATION_CONSTANT)

    // Every notification name of the publisher, shared ones first.
    static const NameTable& notificationNames() {
        // Built on the first call and kept until the program ends; the language makes that first
        // call safe to run from several threads at once. The base class has to be named in full,
        // because this function hides the one it inherits, and a plain notificationNames() would
        // call itself while the table is still being built. The second expansion of the list turns
        // the same pairs into table entries.
        static const NameTable names = RoomAppConst::notificationNames() +
                                       NameTable{PUB_NOTIFICATIONS(PELIVO_NOTIFICATION_ENTRY)};
        // The reference stays valid for later calls, since the table is static and constant.
        return names;
    }

    // stat of the performer's own member record; both sets of names are in use
    static constexpr int PUBLISHER_STAT_NONE = 0;
    // The PUBLISHER_STAT_ and STAT_ names number the same states, so a record with stat 1 matches
    // both PUBLISHER_STAT_WAIT and STAT_WAIT. A value changed in one set has to be changed in the
    // other, or code using different sets would disagree about the same record.
    static constexpr int PUBLISHER_STAT_WAIT = 1;
    static constexpr int PUBLISHER_STAT_CHATTING = 2;
    // Zero is also what QVariant::toInt gives for a missing or unreadable field, so a record
    // without a stat, read that way, counts as STAT_NONE and not as waiting or chatting.
    static constexpr int STAT_NONE = 0;
    static constexpr int STAT_WAIT = 1;
    // Equal to PUBLISHER_STAT_CHATTING, although the two names end differently.
    static constexpr int STAT_CHAT = 2;

    // ghost of the wait info: a second login of the same performer
    static constexpr int GHOST_NONE = 0;
    // Only an explicit 1 marks the second login. A reader using QVariant::toInt gets 0, the same
    // as GHOST_NONE, when the field is absent.
    static constexpr int GHOST_ON = 1;

    // first_mask of the wait info
    static constexpr int MOSAIC_OFF = 0;
    // Says only that the mosaic is to be on at the start, not how strong it is. The strength is
    // the level Pub_ChangeMosaicLevelCommand keeps in the local store, which is why that command
    // skips a zero sent just to switch the mosaic off: with this flag at 1 and a level of 0
    // nothing would be masked.
    static constexpr int MOSAIC_ON = 1;

    // sound_flg of an administrator alert
    static constexpr int ALERT_SOUND_OFF = 0;
    // Concerns the sound alone; the text of the alert is separate from this flag.
    static constexpr int ALERT_SOUND_ON = 1;

    // speaker volume while the app is in the background
    static constexpr int SPEAKER_MUTE_SETTING = 0;

    // Shift_JIS bytes an online comment may have
    static constexpr int MAX_CHARACTERS_ONLINE_COMMENT = 40;

    // Treat the name as part of the stored data: values saved under one name are not found under
    // another, so renaming it would lose what earlier sessions kept.
    static inline const QString LOCAL_SO_NAME = QStringLiteral("pvx_pub_lso");

    // appended as they stand to the site root
    static inline const QString URL_GET_PREPARE_INFO =
        QStringLiteral("/sp/publisher/app/chat/php/get_prepare_info.php");
    // Unlike the other paths here, this one names an XML file and not a PHP script, so its answer
    // needs an XML reader. Like them it begins with a slash, so a site root that ends in one would
    // produce two in a row.
    static inline const QString URL_GET_DEVICE_SETTING =
        QStringLiteral("/sp/publisher/app/chat/xml/setting.xml");
    // The answer carries the ghost and first_mask fields whose values are listed above.
    static inline const QString URL_GET_WAIT_INFO =
        QStringLiteral("/sp/publisher/app/chat/php/get_wait_info.php");
    // The request takes the own hash and the meet flag from PubRole::connectInfoRequest, and the
    // answer is where the performer learns its own room user hash.
    static inline const QString URL_GET_CONNECT_INFO =
        QStringLiteral("/sp/publisher/app/chat/php/get_connect_info.php");
    static inline const QString URL_GET_AUDIENCE_INFO =
        QStringLiteral("/sp/publisher/app/chat/php/get_audience_info.php");

    // font_color of every online comment
    static inline const QString COLOR_ONLINE_COMMENT_DEFAULT = QStringLiteral("0xCC0066");
    // colour of the system line on the move to a premium two-shot
    static inline const QString MSG_SYSTEM_COLOR = QStringLiteral("#3300cc");
};
