/*
 * Keeps the audience's notification names, server paths and fixed values in one table on top of
 * the shared RoomAppConst. The names are written once, in the AUD_NOTIFICATIONS list, and the
 * struct expands that list twice: first into the constants that commands and proxies use, then
 * into the entries of notificationNames(). A new notification therefore needs just one new X line
 * to appear in both places. Because the struct inherits from RoomAppConst, shared names can be
 * reached through Aud_AppConst too, and a name declared in both places takes the audience's value
 * when it is read through Aud_AppConst.
 */
#pragma once

#include "room/constant/RoomAppConst.h"

// Notification names only the audience declares, and its own value of the one name whose value
// differs per role.
#define AUD_NOTIFICATIONS(X)                                                                    \
    X(VIEW_CLICK_MY_VIDEO_QUALITY, "view_click_my_video_quality")                               \
    X(VIEW_CLICK_PARTNER_VIDEO_QUALITY, "view_click_partner_video_quality")                     \
    X(VIEW_CLICK_PRESENT, "view_click_present")                                                 \
    X(VIEW_CLICK_PRESENT_POINT, "view_click_present_point")                                     \
    X(VIEW_CLICK_ROTATE_MY_VIDEO, "view_click_rotate_my_video")                                 \
    X(VIEW_CLICK_ROTATE_PARTNER_VIDEO, "view_click_rotate_partner_video")                       \
    X(VIEW_EXIT_TO_TOP, "view_exit_to_top")                                                     \
    X(VIEW_GET_APP_INFO, "view_get_app_info")                                                   \
    X(VIEW_GET_CHAT_INFO_CAMERA_SETTING, "view_get_chat_info_camera_setting")                   \
    X(VIEW_GET_PRESENT_INFO, "view_get_present_info")                                           \
    X(VIEW_GET_PUBLISHER_PROFILE, "view_get_publisher_profile")                                 \
    X(VIEW_REFRESH_PUBLISHER_VIDEO, "view_refresh_publisher_video")                             \
    X(VIEW_REQUEST_CHANGE_IMAGE_QUALITY, "view_request_change_image_quality")                   \
    X(VIEW_REQUEST_POINT_INFO, "view_request_point_info")                                       \
    X(VIEW_REQUEST_START_CHAT, "view_request_start_chat")                                       \
    X(VIEW_SET_PEEP_MODE, "view_set_peep_mode")                                                 \
    X(VIEW_SET_TWO_SHOT_MODE, "view_set_two_shot_mode")                                         \
    X(VIEW_START_PLAY_PUBLISHER_VIDEO, "view_start_play_publisher_video")                       \
    X(MODEL_FAILED_GET_APP_INFO, "model_failed_get_app_info")                                   \
    X(MODEL_FAILED_GET_PUBLISHER_PROFILE, "model_failed_get_publisher_profile")                 \
    X(MODEL_FAILED_REQUEST_AUDIENCE_UPDATE, "model_failed_request_audience_update")             \
    X(MODEL_FAILED_REQUEST_CHANGE_IMAGE_QUALITY, "model_failed_request_change_image_quality")   \
    X(MODEL_FAILED_REQUEST_POINT_INFO, "model_failed_request_point_info")                       \
    X(MODEL_FAILED_REQUEST_SEND_PRESENT, "model_failed_request_send_present")                   \
    X(MODEL_FAILED_REQUEST_START_CHAT, "model_failed_request_start_chat")                       \
    X(MODEL_FAILED_REQUEST_STATUS_CAMERA, "model_failed_request_status_camera")                 \
    X(MODEL_GET_CHANGE_IMAGE_QUALITY, "model_get_change_image_quality")                         \
    X(MODEL_GET_MOVE_PEEP, "model_get_move_peep")                                               \
    X(MODEL_GET_MY_MOVE_TWO_SHOT, "model_get_my_move_two_shot")                                 \
    X(MODEL_GET_POINT_INFO, "model_get_point_info")                                             \
    X(MODEL_REQUEST_VOICE_PLAY_KEY, "model_request_voice_play_key")                             \
    X(MODEL_STOP_PLAY_VOICE, "model_stop_play_voice")                                           \
    X(MODEL_SUCCESS_GET_APP_INFO, "model_success_get_app_info")                                 \
    X(MODEL_SUCCESS_GET_PUBLISHER_PROFILE, "model_success_get_publisher_profile")               \
    X(MODEL_SUCCESS_REQUEST_CHANGE_IMAGE_QUALITY, "model_success_request_change_image_quality") \
    X(MODEL_SUCCESS_REQUEST_POINT_INFO, "model_success_request_point_info")                     \
    X(MODEL_SUCCESS_REQUEST_SEND_PRESENT, "model_success_request_send_present")                 \
    X(MODEL_SUCCESS_REQUEST_START_CHAT, "model_success_request_start_chat")                     \
    X(MODEL_SUCCESS_REQUEST_STATUS_CAMERA, "model_success_request_status_camera")               \
    X(CONTROLLER_SHOW_VIDEO_SETTING, "controller_show_video_setting")                           \
    X(CONTROLLER_SUCCESS_GET_CAMERA_INFO_CAMERA_SETTING,                                        \
      "controller_success_get_camera_info_camera_setting")                                      \
    X(CONTROLLER_SUCCESS_GET_PRESENT_INFO, "controller_success_get_present_info")               \
    X(CONTROLLER_SUCCESS_REFRESH_AUDIENCE_VIDEO, "controller_success_refresh_audience_video")

// The audience core's table: the shared names and values plus its own.
struct Aud_AppConst : RoomAppConst {
    AUD_NOTIFICATIONS(PELIVO_NOTIFICATION_CONSTANT)

    // Every notification name of the audience, shared ones first.
    static const NameTable& notificationNames() {
        // The RoomAppConst:: prefix is needed: this function hides the base one of the same name,
        // so a plain call would enter itself again while the static is still being initialised.
        // The table is built on the first call and kept, and C++ guarantees that this happens once
        // even if several threads call it together. The operands of + give the order, so
        // VIEW_CLICK_MY_VIDEO_QUALITY, first in the audience list, comes right after the last
        // shared entry.
        static const NameTable names = RoomAppConst::notificationNames() +
                                       NameTable{AUD_NOTIFICATIONS(PELIVO_NOTIFICATION_ENTRY)};
        // The reference points to a static local, so it stays valid after the call, and callers
        // can hold on to it without copying the table.
        return names;
    }

    // member_type of a public comment whose sender is not in the member list
    static constexpr int MEMBER_TYPE_NONE = 0;

    // type of the broadcast that opens another viewer's voice to the room
    static constexpr int AUDIENCE_VOICE_TYPE_ALL = 1;
    // result of the broadcast on which the viewer stops playing that voice
    static constexpr int MIC_AVAILABLE_PURCHASE = 1;

    // Like the other inline strings here, this is one object shared by every source file that
    // includes the header. It is initialised at program start, so the initialiser of a static in
    // another source file should not read it unless that file includes this header first.
    static inline const QString LOCAL_SO_NAME = QStringLiteral("pvx_aud_lso");

    // appended as they stand to the site root
    static inline const QString URL_GET_APP_INFO =
        QStringLiteral("/sp/audience/app/chat/php/get_app_info.php");
    // An XML path, while the other three addresses name PHP scripts. The leading slash belongs to
    // the value: with a plain join, a site root that already ends in a slash would give two in a
    // row.
    static inline const QString URL_GET_DEVICE_SETTING =
        QStringLiteral("/sp/audience/app/chat/xml/setting.xml");
    // Shares the php directory with the app info and publisher info scripts, but each path is
    // spelled out in full, so moving that directory means editing all three.
    static inline const QString URL_GET_CONNECT_INFO =
        QStringLiteral("/sp/audience/app/chat/php/get_connect_info.php");
    // The path says publisher info, while the matching notifications say publisher profile.
    // Aud_HttpProxy::getPublisherInfo takes its address as a parameter, so changing this constant
    // does not change which reply fields that method lists.
    static inline const QString URL_GET_PUBLISHER_INFO =
        QStringLiteral("/sp/audience/app/chat/php/get_publisher_info.php");

    // nickname shown for a public comment whose sender is not in the member list
    static inline const QString NICKNAME_OTHER_AUDIENCE = QStringLiteral("xxxさん");
};
