/*
 * Defines the vocabulary of the two room cores: notification names as strings, plus the numbers
 * and texts for members, chat modes, devices, quality and reasons. One macro table lists the
 * notifications, and the struct expands it twice, into constants and into a name table, so a row
 * added there reaches both. The command templates read these names through their role's AppConst,
 * so a renamed one shows up as an error once a command is instantiated for a role. The numbers are
 * plain ints: the compiler does not stop a chat mode from being compared with a member type.
 */
#pragma once

#include <QString>

#include "room/constant/RoomBuildConfig.h"
#include "shared/constant/SharedConst.h"

// Notification names both room cores declare with equal values. The one name whose value
// differs per role (CONTROLLER_SUCCESS_REFRESH_AUDIENCE_VIDEO) lives in each role's own list.
#define ROOM_NOTIFICATIONS(X)                                                                     \
    X(ACTIVE, "active")                                                                           \
    X(ACTIVE_TIMEOUT, "active_timeout")                                                           \
    X(DEACTIVE, "deactive")                                                                       \
    X(DEACTIVE_TIMEOUT, "deactive_timeout")                                                       \
    X(START_UP, "start_up")                                                                       \
    X(VIEW_ACCEPT_CONFIRM_EXIT, "view_accept_confirm_exit")                                       \
    X(VIEW_ATTACH_CAMERA_TO_STREAM, "view_attach_camera_to_stream")                               \
    X(VIEW_ATTACH_CAMERA_TO_SUB_VIDEO, "view_attach_camera_to_sub_video")                         \
    X(VIEW_ATTACH_MIC_TO_STREAM, "view_attach_mic_to_stream")                                     \
    X(VIEW_ATTACH_STREAM_TO_MAIN_VIDEO, "view_attach_stream_to_main_video")                       \
    X(VIEW_CHANGE_CAMERA, "view_change_camera")                                                   \
    X(VIEW_CHANGE_CAMERA_QUALITY, "view_change_camera_quality")                                   \
    X(VIEW_CHANGE_MIC_ON_OFF, "view_change_mic_on_off")                                           \
    X(VIEW_CHANGE_SELECTED_CAMERA, "view_change_selected_camera")                                 \
    X(VIEW_CHECK_APP_VERSION, "view_check_app_version")                                           \
    X(VIEW_CLICK_CAMERA_SETTING, "view_click_camera_setting")                                     \
    X(VIEW_CLICK_CHAT_RECORD, "view_click_chat_record")                                           \
    X(VIEW_CLICK_CLOSE_CAMERA_SETTING, "view_click_close_camera_setting")                         \
    X(VIEW_CLICK_CLOSE_PROFILE, "view_click_close_profile")                                       \
    X(VIEW_CLICK_CLOSE_VIDEO_SETTING, "view_click_close_video_setting")                           \
    X(VIEW_CLICK_EXIT, "view_click_exit")                                                         \
    X(VIEW_CLICK_MIC_SETTING, "view_click_mic_setting")                                           \
    X(VIEW_CLICK_PROFILE, "view_click_profile")                                                   \
    X(VIEW_CLICK_REFRESH_MY_VIDEO, "view_click_refresh_my_video")                                 \
    X(VIEW_CLICK_VIDEO_SETTING, "view_click_video_setting")                                       \
    X(VIEW_CONNECT_SERVER, "view_connect_server")                                                 \
    X(VIEW_CONNECT_SO, "view_connect_so")                                                         \
    X(VIEW_DEL_CLIENT, "view_del_client")                                                         \
    X(VIEW_DEVICE_OFF, "view_device_off")                                                         \
    X(VIEW_DISCONNECT, "view_disconnect")                                                         \
    X(VIEW_END_COUNT_DOWN, "view_end_count_down")                                                 \
    X(VIEW_END_COUNT_DOWN_WITH_DISCONNECT, "view_end_count_down_with_disconnect")                 \
    X(VIEW_EXIT, "view_exit")                                                                     \
    X(VIEW_GET_CAMERA_INFO, "view_get_camera_info")                                               \
    X(VIEW_GET_CHAT_INFO, "view_get_chat_info")                                                   \
    X(VIEW_GET_CHAT_INFO_ORIENTATION, "view_get_chat_info_orientation")                           \
    X(VIEW_GET_CONNECT_INFO, "view_get_connect_info")                                             \
    X(VIEW_GET_DEVICE_PERMISSION, "view_get_device_permission")                                   \
    X(VIEW_GET_DEVICE_SETTING, "view_get_device_setting")                                         \
    X(VIEW_GET_DIALOG_INFO, "view_get_dialog_info")                                               \
    X(VIEW_GET_ORIENTATION_TO_SUB_VIDEO, "view_get_orientation_to_sub_video")                     \
    X(VIEW_IGNORE_SHOW_PROFILE, "view_ignore_show_profile")                                       \
    X(VIEW_IGNORE_SHOW_VIDEO_SETTING, "view_ignore_show_video_setting")                           \
    X(VIEW_REFUSE_CONFIRM_EXIT, "view_refuse_confirm_exit")                                       \
    X(VIEW_REQUEST_ADD_CLIENT, "view_request_add_client")                                         \
    X(VIEW_REQUEST_CAMERA_INFO_SUB, "view_request_camera_info_sub")                               \
    X(VIEW_REQUEST_DEL_CLIENT, "view_request_del_client")                                         \
    X(VIEW_REQUEST_END_CHAT, "view_request_end_chat")                                             \
    X(VIEW_REQUEST_FUNCTIONAL_ACTIVITY, "view_request_functional_activity")                       \
    X(VIEW_REQUEST_NG_WORD, "view_request_ng_word")                                               \
    X(VIEW_REQUEST_OFFLINE_CLIENT, "view_request_offline_client")                                 \
    X(VIEW_REQUEST_ONLINE_CLIENT, "view_request_online_client")                                   \
    X(VIEW_REQUEST_PLAY_KEY, "view_request_play_key")                                             \
    X(VIEW_REQUEST_PUBLISH_KEY, "view_request_publish_key")                                       \
    X(VIEW_SAVE_DEVICE_SETTING, "view_save_device_setting")                                       \
    X(VIEW_SAVE_END_REASON, "view_save_end_reason")                                               \
    X(VIEW_SAVE_NG_WORD, "view_save_ng_word")                                                     \
    X(VIEW_SET_CAMERA_SETTING, "view_set_camera_setting")                                         \
    X(VIEW_SET_DEFAULT_ROTATE, "view_set_default_rotate")                                         \
    X(VIEW_SET_MIC_SETTING, "view_set_mic_setting")                                               \
    X(VIEW_SET_SPEAKER_VOLUME, "view_set_speaker_volume")                                         \
    X(VIEW_SHOW_CAMERA_SETTING_POPUP, "view_show_camera_setting_popup")                           \
    X(VIEW_SHOW_CONFIRM_EXIT, "view_show_confirm_exit")                                           \
    X(VIEW_SHOW_END_VIEW, "view_show_end_view")                                                   \
    X(VIEW_SHOW_NEED_UPDATE, "view_show_need_update")                                             \
    X(VIEW_SHOW_STORE, "view_show_store")                                                         \
    X(VIEW_SHOW_VIDEO_SETTING, "view_show_video_setting")                                         \
    X(VIEW_START_PUBLISH, "view_start_publish")                                                   \
    X(VIEW_START_UPDATE_TIMER, "view_start_update_timer")                                         \
    X(VIEW_STOP_STREAM, "view_stop_stream")                                                       \
    X(VIEW_STOP_TIMER_PROCESS, "view_stop_timer_process")                                         \
    X(VIEW_UPDATE_CLIENT, "view_update_client")                                                   \
    X(VIEW_UPDATE_FUNCTIONAL_ACTIVITY, "view_update_functional_activity")                         \
    X(VIEW_UPDATE_MY_CLIENT, "view_update_my_client")                                             \
    X(MODEL_CLOSE_CALLED, "model_close_called")                                                   \
    X(MODEL_FAILED_CONNECT_SERVER, "model_failed_connect_server")                                 \
    X(MODEL_FAILED_GET_CONNECT_INFO, "model_failed_get_connect_info")                             \
    X(MODEL_FAILED_GET_DEVICE_SETTING, "model_failed_get_device_setting")                         \
    X(MODEL_FAILED_REQUEST_ADD_CLIENT, "model_failed_request_add_client")                         \
    X(MODEL_FAILED_REQUEST_CAMERA_INFO, "model_failed_request_camera_info")                       \
    X(MODEL_FAILED_REQUEST_DEL_CLIENT, "model_failed_request_del_client")                         \
    X(MODEL_FAILED_REQUEST_END_CHAT, "model_failed_request_end_chat")                             \
    X(MODEL_FAILED_REQUEST_FUNCTIONAL_ACTIVITY, "model_failed_request_functional_activity")       \
    X(MODEL_FAILED_REQUEST_NG_WORD, "model_failed_request_ng_word")                               \
    X(MODEL_FAILED_REQUEST_OFFLINE_CLIENT, "model_failed_request_offline_client")                 \
    X(MODEL_FAILED_REQUEST_ONLINE_CLIENT, "model_failed_request_online_client")                   \
    X(MODEL_FAILED_REQUEST_PLAY_KEY, "model_failed_request_play_key")                             \
    X(MODEL_FAILED_REQUEST_PUBLISH_KEY, "model_failed_request_publish_key")                       \
    X(MODEL_FAILED_REQUEST_STATUS_MIC, "model_failed_request_status_mic")                         \
    X(MODEL_GET_ADD_CLIENT, "model_get_add_client")                                               \
    X(MODEL_GET_ADD_MY_CLIENT, "model_get_add_my_client")                                         \
    X(MODEL_GET_ADMIN_COMMENT, "model_get_admin_comment")                                         \
    X(MODEL_GET_CAMERA_INFO, "model_get_camera_info")                                             \
    X(MODEL_GET_CHANGE_MY_IMAGE_QUALITY, "model_get_change_my_image_quality")                     \
    X(MODEL_GET_DEL_CLIENT, "model_get_del_client")                                               \
    X(MODEL_GET_DEL_MY_CLIENT, "model_get_del_my_client")                                         \
    X(MODEL_GET_END_CHAT, "model_get_end_chat")                                                   \
    X(MODEL_GET_FUNCTIONAL_ACTIVITY, "model_get_functional_activity")                             \
    X(MODEL_GET_MARRIGE_INTERVIEW_EVENT_LEFT_TIME, "model_get_marrige_interview_event_left_time") \
    X(MODEL_GET_MEMBER_POINT, "model_get_member_point")                                           \
    X(MODEL_GET_MOVE_TWO_SHOT, "model_get_move_two_shot")                                         \
    X(MODEL_GET_NG_WORD, "model_get_ng_word")                                                     \
    X(MODEL_GET_PLAY_KEY, "model_get_play_key")                                                   \
    X(MODEL_GET_PUBLIC_COMMENT, "model_get_public_comment")                                       \
    X(MODEL_GET_PUBLISH_KEY, "model_get_publish_key")                                             \
    X(MODEL_GET_START_CHAT, "model_get_start_chat")                                               \
    X(MODEL_GET_STATUS_MIC, "model_get_status_mic")                                               \
    X(MODEL_GET_SYSTEM_COMMENT, "model_get_system_comment")                                       \
    X(MODEL_GET_TIMER_EVENT_NOTIFY, "model_get_timer_event_notify")                               \
    X(MODEL_PUBLISHED, "model_published")                                                         \
    X(MODEL_SO_ASYNC_ERROR, "model_so_async_error")                                               \
    X(MODEL_SUCCESS_CONNECT_SERVER, "model_success_connect_server")                               \
    X(MODEL_SUCCESS_CONNECT_SO, "model_success_connect_so")                                       \
    X(MODEL_SUCCESS_GET_CONNECT_INFO, "model_success_get_connect_info")                           \
    X(MODEL_SUCCESS_GET_DEVICE_SETTING, "model_success_get_device_setting")                       \
    X(MODEL_SUCCESS_REQUEST_ADD_CLIENT, "model_success_request_add_client")                       \
    X(MODEL_SUCCESS_REQUEST_CAMERA_INFO, "model_success_request_camera_info")                     \
    X(MODEL_SUCCESS_REQUEST_DEL_CLIENT, "model_success_request_del_client")                       \
    X(MODEL_SUCCESS_REQUEST_END_CHAT, "model_success_request_end_chat")                           \
    X(MODEL_SUCCESS_REQUEST_FUNCTIONAL_ACTIVITY, "model_success_request_functional_activity")     \
    X(MODEL_SUCCESS_REQUEST_NG_WORD, "model_success_request_ng_word")                             \
    X(MODEL_SUCCESS_REQUEST_OFFLINE_CLIENT, "model_success_request_offline_client")               \
    X(MODEL_SUCCESS_REQUEST_ONLINE_CLIENT, "model_success_request_online_client")                 \
    X(MODEL_SUCCESS_REQUEST_PLAY_KEY, "model_success_request_play_key")                           \
    X(MODEL_SUCCESS_REQUEST_PUBLISH_KEY, "model_success_request_publish_key")                     \
    X(MODEL_SUCCESS_REQUEST_STATUS_MIC, "model_success_request_status_mic")                       \
    X(CONTROLLER_ATTACH_CAMERA_TO_SUB_VIDEO, "controller_attach_camera_to_sub_video")             \
    X(CONTROLLER_ATTACH_STREAM_TO_MAIN_VIDEO, "controller_attach_stream_to_main_video")           \
    X(CONTROLLER_CHANGE_VIDEO_STATUS_MAIN, "controller_change_video_status_main")                 \
    X(CONTROLLER_FAILED_CHECK_APP_VERSION, "controller_failed_check_app_version")                 \
    X(CONTROLLER_GET_PUBLIC_COMMENT, "controller_get_public_comment")                             \
    X(CONTROLLER_SET_ROTATE_MAIN, "controller_set_rotate_main")                                   \
    X(CONTROLLER_SET_ROTATE_SUB, "controller_set_rotate_sub")                                     \
    X(CONTROLLER_START_UPDATE_TIMER, "controller_start_update_timer")                             \
    X(CONTROLLER_SUCCESS_CHANGE_CAMERA, "controller_success_change_camera")                       \
    X(CONTROLLER_SUCCESS_CHANGE_MIC_ON_OFF, "controller_success_change_mic_on_off")               \
    X(CONTROLLER_SUCCESS_CHECK_APP_VERSION, "controller_success_check_app_version")               \
    X(CONTROLLER_SUCCESS_DEL_CLIENT, "controller_success_del_client")                             \
    X(CONTROLLER_SUCCESS_GET_CAMERA_INFO, "controller_success_get_camera_info")                   \
    X(CONTROLLER_SUCCESS_GET_CHAT_INFO, "controller_success_get_chat_info")                       \
    X(CONTROLLER_SUCCESS_GET_CHAT_INFO_ORIENTATION,                                               \
      "controller_success_get_chat_info_orientation")                                             \
    X(CONTROLLER_SUCCESS_GET_DEVICE_PERMISSION, "controller_success_get_device_permission")       \
    X(CONTROLLER_SUCCESS_GET_DIALOG_INFO, "controller_success_get_dialog_info")                   \
    X(CONTROLLER_SUCCESS_SAVE_DEVICE_SETTING, "controller_success_save_device_setting")           \
    X(CONTROLLER_SUCCESS_SET_CAMERA_SETTING, "controller_success_set_camera_setting")             \
    X(CONTROLLER_SUCCESS_SET_MIC_SETTING, "controller_success_set_mic_setting")                   \
    X(CONTROLLER_SUCCESS_UPDATE_FUNCTIONAL_ACTIVITY,                                              \
      "controller_success_update_functional_activity")                                            \
    X(CONTROLLER_SUCCESS_UPDATE_NG_WORD, "controller_success_update_ng_word")

// Names and values both room vocabularies share, with equal values in both.
struct RoomAppConst : shared::SharedConst {
    // Each row becomes a constant named by its first argument, for instance
    // CONTROLLER_SUCCESS_CHANGE_CAMERA, which ChangeCameraCommand sends. Nothing separates the
    // rows, so the macro passed in must end its own declaration. In the table, a row that is not
    // the last needs its backslash as the final character, and a // comment there would swallow
    // the rows after it, because lines are joined before comments are removed. A row named
    // CONTROLLER_SUCCESS_CHANGE_VIDEO_QUARITY would change behaviour too:
    // ChangeCameraSettingCommand sends that notification for a role whose AppConst has the name.
    ROOM_NOTIFICATIONS(PELIVO_NOTIFICATION_CONSTANT)

    // Every notification name of this table with its identifier, in declaration order.
    static const NameTable& notificationNames() {
        // Filled on the first call and kept until the program ends; the language runs that fill
        // once even when several threads arrive together. The entry macro has to bring its own
        // comma, since the rows have none between them, and a trailing comma is legal in a braced
        // list. The order is that of the rows: ACTIVE comes first,
        // CONTROLLER_SUCCESS_UPDATE_NG_WORD last.
        static const NameTable names{ROOM_NOTIFICATIONS(PELIVO_NOTIFICATION_ENTRY)};
        // Callers may keep this reference, as the table is a function-local static. It covers the
        // rows above alone: a name that a role declares in its own list, such as
        // CONTROLLER_SUCCESS_REFRESH_AUDIENCE_VIDEO, is not in it, so a search through a role's
        // whole vocabulary has to look there as well.
        return names;
    }

    // member_type
    static constexpr int MEMBER_TYPE_PUBLISHER = 1;
    // Member types start at 1, so a field left at 0 matches none of them, neither publisher nor
    // audience.
    static constexpr int MEMBER_TYPE_AUDIENCE = 2;
    // Not the same number as CHAT_MODE_PREVIEW, which is 7. A 3 read as a chat mode would mean
    // CHAT_MODE_MULTI_PUBLIC, so the field a number came from decides which list applies.
    static constexpr int MEMBER_TYPE_PREVIEW = 3;
    static constexpr int MEMBER_TYPE_LIST_MONITOR = 4;
    // Differs from MEMBER_TYPE_LIST_MONITOR (4), so a test for one of the two monitor types does
    // not catch the other.
    static constexpr int MEMBER_TYPE_MONITOR = 5;
    static constexpr int MEMBER_TYPE_CHAT_SPEAK = 6;
    static constexpr int MEMBER_TYPE_ONLINE_LIST = 7;
    // Stands apart from the run of 1 to 7, and 8 to 99 name nothing here. Test types by equality;
    // an array indexed by type or a loop over a range would meet values without a meaning.
    static constexpr int MEMBER_TYPE_SYSTEM = 100;

    // chat_mode; the cores act on none, two-shot, premium and peep, the rest only pass through.
    static constexpr int CHAT_MODE_NONE = 0;
    // Unlike the member types, this list gives 0 a meaning of its own, so a chat mode that was
    // never filled in reads as CHAT_MODE_NONE.
    static constexpr int CHAT_MODE_MULTI = 1;
    static constexpr int CHAT_MODE_MULTI_PRIVATE = 2;
    // The three multi modes are the separate values 1, 2 and 3, not flags. A test against
    // CHAT_MODE_MULTI alone misses 2 and 3, and a bit test would go wrong, because 3 equals 1 | 2
    // without being a combination of those modes.
    static constexpr int CHAT_MODE_MULTI_PUBLIC = 3;
    // The modes the cores act on are 0, 4, 5 and 6, so they form no open range: a shortcut such as
    // mode >= CHAT_MODE_TWO_SHOT would also take in CHAT_MODE_PREVIEW (7). Name the modes meant
    // one by one.
    static constexpr int CHAT_MODE_TWO_SHOT = 4;
    static constexpr int CHAT_MODE_PREMIUM = 5;
    static constexpr int CHAT_MODE_PEEP = 6;
    static constexpr int CHAT_MODE_PREVIEW = 7;

    // status of the microphone and camera calls
    static constexpr int DEVICE_OFF = 0;
    // ChangeMicOnOffCommand and ChangeCameraCommand send this as "status". For the microphone only
    // a real boolean true gives 1: is_on = true sends 1, while a missing value or the text "true"
    // sends 0. For the camera it depends on whether a current camera exists after the switch, not
    // on what was asked for.
    static constexpr int DEVICE_ON = 1;

    // meet_flg: a plain wait or a rendezvous
    static constexpr int PUBLISHER_MEET_OFF = 0;
    // In meet_flg, 1 marks the rendezvous and 0 the plain wait.
    static constexpr int PUBLISHER_MEET_ON = 1;

    // A field left at 0 counts as a no, so a yes has to be set explicitly.
    static constexpr int ANSWER_NO = 0;
    // Has the same value as DEVICE_ON and PUBLISHER_MEET_ON. Mixing up the three pairs compiles
    // and even works, until one of them is renumbered, so pick the constant that belongs to the
    // field.
    static constexpr int ANSWER_YES = 1;

    // device_type
    static constexpr int DEVICE_TYPE_PC = 1;
    // The numbers are values of the device_type field, so keep them as they are when adding a
    // platform, and give the new one a number not yet taken.
    static constexpr int DEVICE_TYPE_IOS = 2;
    static constexpr int DEVICE_TYPE_ANDROID = 3;
    // Fixed when compiling, here to 3; it does not look at the system the program runs on.
    // URL_STORE below makes its own separate choice of Android, so a build for another platform
    // has to change both to keep the reported device and the store page in step.
    static constexpr int CURRENT_DEVICE_TYPE = DEVICE_TYPE_ANDROID;

    // camera tiers of the settings file and quality of the quality calls
    static constexpr int QUALITY_HIGH = 3;
    // Reached only through a "quality" value, since "is_high" picks between high and low.
    // ChangeCameraSettingCommand compares as numbers: the text "2" selects this tier, while 2.5 or
    // 4 names no tier and leaves the former setting in place, which is then applied again.
    static constexpr int QUALITY_NORMAL = 2;
    // Also the outcome of an "is_high" that is present but not a boolean true: for roles that take
    // that field, the text "true" ends up here, at 1, not at QUALITY_HIGH. A higher number means a
    // better picture, so the order of the three can be relied on when comparing.
    static constexpr int QUALITY_LOW = 1;

    // reason of failure replies; the session keeps one as its end reason
    static constexpr int REASON_NONE = 0;
    // Actual reasons start at 1, so a nonzero test is enough to tell whether there is one.
    static constexpr int REASON_OFFLINE = 1;
    // The three chatting reasons, 2, 3 and 4, do not follow the chat_mode numbers, where multi is
    // 1, two-shot 4 and premium 5. Going from a mode to a reason needs a mapping; adding an offset
    // fails, as it fits multi (1 to 2) but would turn two-shot (4) into 5, a capacity reason.
    static constexpr int REASON_CHATTING_MULTI = 2;
    static constexpr int REASON_CHATTING_TWO_SHOT = 3;
    static constexpr int REASON_CHATTING_PREMIUM = 4;
    static constexpr int REASON_CAPACITY_OVER_MULTI = 5;
    // The capacity reasons are not adjacent: 5 and 6 are followed by 9 for the preview, with two
    // unrelated reasons between them. A range check from 5 to 9 would wrongly include
    // REASON_SHORTAGE_POINT and REASON_NETWORK_ERROR_AUDIENCE.
    static constexpr int REASON_CAPACITY_OVER_PEEP = 6;
    static constexpr int REASON_SHORTAGE_POINT = 7;
    // The counterpart for the publisher is 16, far down the list. Code that treats a network error
    // alike for both sides has to test both values.
    static constexpr int REASON_NETWORK_ERROR_AUDIENCE = 8;
    static constexpr int REASON_CAPACITY_OVER_PREVIEW = 9;
    // A preview can thus carry two different reasons, 9 for capacity and 10 for time, and text
    // shown for one does not fit the other.
    static constexpr int REASON_TIME_UP_PREVIEW = 10;
    static constexpr int REASON_NOT_LOGGED_IN = 11;
    static constexpr int REASON_DENIED = 12;
    static constexpr int REASON_EXIT_AUDIENCE = 13;
    // The exit reasons name the side: 13 is the audience and 14 the publisher. Both rooms share
    // these numbers, so whether a value means the own side or the partner depends on the role
    // reading it.
    static constexpr int REASON_EXIT_PUBLISHER = 14;
    // Separate from REASON_DENIED (12), so handling one of them leaves the other to whatever
    // default the caller has.
    static constexpr int REASON_REJECT = 15;
    static constexpr int REASON_NETWORK_ERROR_PUBLISHER = 16;
    static constexpr int REASON_END_CHAT_MULTI = 17;
    // The highest reason in use. Since the values arrive in failure replies, a new one belongs
    // after it; inserting one in the middle would shift the others and make replies read as the
    // wrong reason.
    static constexpr int REASON_OTHER_AUDIENCE_MOVE_TWO_SHOT = 18;

    // microphone gain while the app is in the background
    static constexpr int MIC_MUTE_SETTING = 0;

    // keep-alive period in milliseconds
    static constexpr int TIME_UPDATE_CLIENT = 12000;

    // The texts from here on are objects built at run time, unlike the constexpr numbers above, so
    // they cannot serve as case labels or in other constant expressions. Being inline, each is one
    // object shared by all sources that include this header.
    static inline const QString SERVER_APP_NAME = QStringLiteral("velora_server_chat");
    static inline const QString REMOTE_SO_NAME = QStringLiteral("scobjpvx");
    static inline const QString LOCAL_SO_PATH = QStringLiteral("/");

    // before_orientation and after_orientation of the orientation report: the runtime tells
    // portrait from landscape only
    static inline const QString STAGE_ORIENTATION_PORTRAIT = QStringLiteral("portrait");
    // With just two values, a turn from upright to sideways reports portrait before and landscape
    // after, whereas a half turn gives the same word twice. Equal values therefore do not prove
    // that the device stayed still.
    static inline const QString STAGE_ORIENTATION_LANDSCAPE = QStringLiteral("landscape");

    // colour of a chat-history line that carries no font_color
    static inline const QString MSG_DEFAULT_COLOR = QStringLiteral("#000000");

    // The setting must be a quoted string literal, because QStringLiteral builds its text while
    // compiling; a definition whose quotes are lost on the command line, or one that names a
    // variable, does not compile.
    static inline const QString URL_STORE_IOS = QStringLiteral(PELIVO_URL_STORE_IOS);
    static inline const QString URL_STORE_ANDROID = QStringLiteral(PELIVO_URL_STORE_ANDROID);
    // Copied from the constant above, so it has to stay below it to be initialised after it.
    // Overriding PELIVO_URL_STORE_ANDROID changes this value as well, while overriding the iOS
    // setting leaves it alone.
    static inline const QString URL_STORE = URL_STORE_ANDROID;
};
