#pragma once

#include <QString>

#include "shared/constant/SharedConst.h"

// Every notification name of the one-to-one core as X(IDENTIFIER, "value"). A name's value is
// its identifier in lower case but for STARTUP, VIEW_SHOW_REGIST_NO_HANDLE_ERROR and
// VIEW_REQUEST_CHANGE_CAMERA_ON_OFF, whose values are spelt as the system spells them.
#define APP_NOTIFICATIONS(X) \
    /* Life-cycle calls of the launch shell */ \
    X(STARTUP, "startUp") \
    X(ACTIVE, "active") \
    X(ACTIVE_TIMEOUT, "active_timeout") \
    X(DEACTIVATE, "deactivate") \
    X(DEACTIVE_TIMEOUT, "deactive_timeout") \
    X(CLOSE_PROCESS, "close_process") \
    /* Requests that commands carry out */ \
    X(VIEW_CHECK_LOCAL_CLIENT_INFO, "view_check_local_client_info") \
    X(VIEW_SAVE_REGISTER_INFO, "view_save_register_info") \
    X(VIEW_GET_CONNECT_INFO, "view_get_connect_info") \
    X(VIEW_CONNECT_SERVER, "view_connect_server") \
    X(VIEW_REQUEST_ADD_CLIENT, "view_request_add_client") \
    X(VIEW_REQUEST_REGISTER_ONLINE, "view_request_register_online") \
    X(VIEW_REQUEST_ONLINE_USERS, "view_request_online_users") \
    X(VIEW_REQUEST_OFFLINE, "view_request_offline") \
    X(VIEW_DISCONNECT_SERVER, "view_disconnect_server") \
    X(VIEW_ADD_BLOCK_USER, "view_add_block_user") \
    X(VIEW_REQUEST_SEND_REPORT, "view_request_send_report") \
    X(VIEW_REQUEST_CHAT_CALL, "view_request_chat_call") \
    X(VIEW_REQUEST_STOP_CHAT_CALL, "view_request_stop_chat_call") \
    X(VIEW_REQUEST_ANSWER_CHAT_CALL, "view_request_answer_chat_call") \
    X(VIEW_PUBLISH_START, "view_publish_start") \
    X(VIEW_PUBLISH_VIDEO, "view_publish_video") \
    X(VIEW_PUBLISH_AUDIO, "view_publish_audio") \
    X(VIEW_PLAY_START, "view_play_start") \
    X(VIEW_REQUEST_SEND_MESSAGE, "view_request_send_message") \
    X(VIEW_SET_MIC_ON_OFF, "view_set_mic_on_off") \
    X(VIEW_GET_CAMERA_INFO, "view_get_camera_info") \
    X(VIEW_REQUEST_CHANGE_CAMERA_ON_OFF, "view_request_change_camera_On_Off") \
    X(VIEW_REQUEST_CHANGE_CAMERA, "view_request_change_camera") \
    X(VIEW_REQUEST_CHANGE_CAMERA_ROTATION, "view_request_change_camera_rotation") \
    X(VIEW_REQUEST_END_CHAT, "view_request_end_chat") \
    X(VIEW_END_VIDEO_CHAT, "view_end_video_chat") \
    X(VIEW_ADJUST_CAMERA_SIZE, "view_adjust_camera_size") \
    X(VIEW_EXIT, "view_exit") \
    X(VIEW_GET_DEVICE_PERMISSION, "view_get_device_permission") \
    /* Requests to the screen stack */ \
    X(VIEW_SHOW_REGISTER_USER_VIEW, "view_show_register_user_view") \
    X(VIEW_SHOW_REGISTER_FAILED, "view_show_register_failed") \
    X(VIEW_HIDE_CURRENT_VIEW, "view_hide_current_view") \
    X(VIEW_SHOW_USER_LIST_VIEW, "view_show_user_list_view") \
    X(VIEW_SHOW_USER_INFO_VIEW, "view_show_user_info_view") \
    X(VIEW_CLOSE_VIDEO_CHAT_VIEW, "view_close_video_chat_view") \
    /* Requests to the popup orchestrator */ \
    X(VIEW_SHOW_REGIST_NO_HANDLE_ERROR, "view_show_registe_no_handle_error") \
    X(VIEW_SHOW_ERROR_DIALOG, "view_show_error_dialog") \
    X(VIEW_SHOW_BLOCK_USER_VIEW, "view_show_block_user_view") \
    X(VIEW_CLOSE_BLOCK_USER_VIEW, "view_close_block_user_view") \
    X(VIEW_SHOW_REPORT_USER_VIEW, "view_show_report_user_view") \
    X(VIEW_CLOSE_REPORT_USER_VIEW, "view_close_report_user_view") \
    X(VIEW_SHOW_REQUEST_CHAT_CALL_VIEW, "view_show_request_chat_call_view") \
    X(VIEW_CLOSE_REQUEST_CHAT_CALL_VIEW, "view_close_request_chat_call_view") \
    X(VIEW_SHOW_CHAT_CALLING_VIEW, "view_show_chat_calling_view") \
    X(VIEW_CLOSE_CHAT_CALLING_VIEW, "view_close_chat_calling_view") \
    X(VIEW_SHOW_CHAT_CALLING_STOP_VIEW, "view_show_chat_calling_stop_view") \
    X(VIEW_SHOW_CHAT_CALL_REQUEST_DIALOG, "view_show_chat_call_request_dialog") \
    X(VIEW_CLOSE_CHAT_CALL_REQUEST_VIEW, "view_close_chat_call_request_view") \
    X(VIEW_ACTIVE_CURRENT_VIEW, "view_active_current_view") \
    X(VIEW_SEND_POPUP_VIEW_BASE_DATA, "view_send_popup_view_base_data") \
    X(VIEW_SHOW_CAMERA_SELECT_VIEW, "view_show_camera_select_view") \
    X(VIEW_CLOSE_CAMERA_SELECT_VIEW, "view_close_camera_select_view") \
    X(VIEW_SHOW_CHAT_FINISH_CHOICE_VIEW, "view_show_chat_finish_choice_view") \
    X(VIEW_CLOSE_CHAT_FINISH_CHOICE_VIEW, "view_close_chat_finish_choice_view") \
    X(VIEW_SHOW_CHAT_FINISH_CONFIRM_VIEW, "view_show_chat_finish_confirm_view") \
    X(VIEW_SHOW_SUCCESS_REPORT_USER_VIEW, "view_show_success_report_user_view") \
    X(VIEW_CLOSE_SUCCESS_REPORT_USER_VIEW_FROM_TIMER, "view_close_success_report_user_view_from_timer") \
    X(VIEW_SHOW_CONNECT_SERVER_FAILED, "view_show_connect_server_failed") \
    /* Popup answers, sent only by the popups under the name the orchestrator hands them */ \
    X(VIEW_CLOSE_REGIST_USER_NO_HANDLE_CONFIRM_DIALOG, "view_close_regist_user_no_handle_confirm_dialog") \
    X(VIEW_CLOSE_CONFIRM_DIALOG, "view_close_confirm_dialog") \
    X(VIEW_CONFIRM_BLOCK_USER, "view_confirm_block_user") \
    X(VIEW_CONFIRM_REPORT_USER, "view_confirm_report_user") \
    X(VIEW_CONFIRM_REQUEST_CHAT_CALL, "view_confirm_request_chat_call") \
    X(VIEW_CONFIRM_CANCEL_REQUEST_CHAT_CALL, "view_confirm_cancel_request_chat_call") \
    X(VIEW_CLOSE_CHAT_CALLING_STOP_VIEW, "view_close_chat_calling_stop_view") \
    X(VIEW_CLOSE_CHAT_CALL_REQUEST_CONFIRM_DIALOG, "view_close_chat_call_request_confirm_dialog") \
    X(VIEW_CONFIRM_CHAT_FINISH, "view_confirm_chat_finish") \
    X(VIEW_CLOSE_CHAT_FINISH_CONFIRM_VIEW, "view_close_chat_finish_confirm_view") \
    X(VIEW_CLOSE_SUCCESS_REPORT_USER_VIEW, "view_close_success_report_user_view") \
    X(VIEW_BACK_TO_REGISTER_USER_VIEW, "view_back_to_register_user_view") \
    /* Connect info and account */ \
    X(MODEL_FAILED_GET_CONNECT_INFO, "model_failed_get_connect_info") \
    X(MODEL_SUCCESS_GET_CONNECT_INFO, "model_success_get_connect_info") \
    X(MODEL_SUCCESS_ADD_BLOCK_USER, "model_success_add_block_user") \
    /* Call-server client */ \
    X(MODEL_FAILED_CONNECT_SERVER, "model_failed_connect_server") \
    X(MODEL_SUCCESS_DISCONNECT_SERVER, "model_success_disconnect_server") \
    X(MODEL_CONNECT_ERROR, "model_connect_error") \
    X(MODEL_SUCCESS_REGISTER_USER, "model_success_register_user") \
    X(MODEL_FAILED_REGISTER_USER, "model_failed_register_user") \
    X(MODEL_SUCCESS_REQUEST_REGISTER_ONLINE, "model_success_request_register_online") \
    X(MODEL_FAILED_REQUEST_REGISTER_ONLINE, "model_failed_request_register_online") \
    X(MODEL_SUCCESS_REQUEST_ONLINE_USERS, "model_success_request_online_users") \
    X(MODEL_FAILED_REQUEST_ONLINE_USERS, "model_failed_request_online_users") \
    X(MODEL_ADD_ONLINE_CLIENT, "model_add_online_client") \
    X(MODEL_DELETE_ONLINE_CLIENT, "model_delete_online_client") \
    X(MODEL_SUCCESS_REQUEST_OFFLINE, "model_success_request_offline") \
    X(MODEL_FAILED_REQUEST_OFFLINE, "model_failed_request_offline") \
    X(MODEL_SUCCESS_REQUEST_SEND_REPORT, "model_success_request_send_report") \
    X(MODEL_FAILED_REQUEST_SEND_REPORT, "model_failed_request_send_report") \
    X(MODEL_SUCCESS_REQUEST_CHAT_CALL, "model_success_request_chat_call") \
    X(MODEL_FAILED_REQUEST_CHAT_CALL, "model_failed_request_chat_call") \
    X(MODEL_SUCCESS_REQUEST_STOP_CHAT_CALL, "model_success_request_stop_chat_call") \
    X(MODEL_FAILED_REQUEST_STOP_CHAT_CALL, "model_failed_request_stop_chat_call") \
    X(MODEL_GET_STOP_CHAT_CALL, "model_get_stop_chat_call") \
    X(MODEL_GET_CHAT_CALL, "model_get_chat_call") \
    X(MODEL_FAILED_REQUEST_ANSWER_CHAT_CALL, "model_failed_request_answer_chat_call") \
    X(MODEL_DENY_GET_ANSWER_CHAT_CALL, "model_deny_get_answer_chat_call") \
    X(MODEL_ACCEPT_GET_ANSWER_CHAT_CALL, "model_accept_get_answer_chat_call") \
    X(MODEL_SHOW_VIDEO_CHAT_VIEW, "model_show_video_chat_view") \
    X(MODEL_SUCCESS_SEND_MESSAGE, "model_success_send_message") \
    X(MODEL_FAILED_SEND_MESSAGE, "model_failed_send_message") \
    X(MODEL_GET_MESSAGE, "model_get_message") \
    X(MODEL_SUCCESS_PLAY, "model_success_play") \
    X(MODEL_SUCCESS_CAM_ON, "model_success_cam_on") \
    X(MODEL_SUCCESS_CAM_OFF, "model_success_cam_off") \
    X(MODEL_SUCCESS_MIC_ON, "model_success_mic_on") \
    X(MODEL_FAILED_REQUEST_CAM_OFF, "model_failed_request_cam_off") \
    X(MODEL_FAILED_REQUEST_CAM_ON, "model_failed_request_cam_on") \
    X(MODEL_GET_PARTNER_CAM_OFF, "model_get_partner_cam_off") \
    X(MODEL_GET_PARTNER_CAM_ON, "model_get_partner_cam_on") \
    X(MODEL_FAILED_REQUEST_CHANGE_CAMERA_ROTATION, "model_failed_request_change_camera_rotation") \
    X(MODEL_SUCCESS_REQUEST_CHANGE_CAMERA_ROTATION, "model_success_request_change_camera_rotation") \
    X(MODEL_GET_PARTNER_CHANGE_CAMERA_ROTATION, "model_get_partner_change_camera_rotation") \
    X(MODEL_FAILED_REQUEST_END_CHAT, "model_failed_request_end_chat") \
    X(MODEL_SUCCESS_REQUEST_END_CHAT, "model_success_request_end_chat") \
    X(MODEL_GET_PARTNER_END_CHAT, "model_get_partner_end_chat") \
    /* Device model */ \
    X(MODEL_SUCCESS_MIC_OFF, "model_success_mic_off") \
    /* Command reports */ \
    X(CONTROLLER_SUCCESS_CONNECT_SERVER, "controller_success_connect_server") \
    X(CONTROLLER_SUCCESS_CHECK_CLIENT_INFO, "controller_success_check_client_info") \
    X(CONTROLLER_FAILED_CHECK_CLIENT_INFO_NO_DATA, "controller_failed_check_client_info_no_data") \
    X(CONTROLLER_SUCCESS_SAVE_REGISTER_INFO, "controller_success_save_register_info") \
    X(CONTROLLER_SUCCESS_GET_CAMERA_INFO, "controller_success_get_camera_info") \
    X(CONTROLLER_SUCCESS_END_VIDEO_CHAT, "controller_success_end_video_chat") \
    X(CONTROLLER_SUCCESS_DEACTIVE_TIME_OUT_PROCCESS, "controller_success_deactive_time_out_proccess") \
    X(CONTROLLER_SUCCESS_ACTIVE_TIME_OUT_PROCCESS, "controller_success_active_time_out_proccess") \
    X(CONTROLLER_GET_DEVICE_PERMISSION, "controller_get_device_permission")

// The one-to-one core's vocabulary: its notification names and its values. The room cores
// have their own; a name spelt alike there is another notification.
struct AppConst {
    using NameTable = shared::SharedConst::NameTable;

    APP_NOTIFICATIONS(PELIVO_NOTIFICATION_CONSTANT)

    // Every notification name with its identifier, in declaration order.
    static const NameTable& notificationNames() {
        static const NameTable names{APP_NOTIFICATIONS(PELIVO_NOTIFICATION_ENTRY)};
        return names;
    }

    // the local store
    static inline const QString SO_NAME = QStringLiteral("scobj");
    static inline const QString SO_LOCAL_PATH = QStringLiteral("/");
    // Where the connect info is fetched: https://<PELIVO_CONNECT_INFO_HOST> and its path.
    static QString URL_CONNECT_INFO();
    // The call server's pass key (setting PELIVO_PASSKEY); never logged or shown.
    static QString PASSKEY();
    // Milliseconds a sign-in step or a call's answer is awaited (setting PELIVO_WAIT_TIMEOUT_MS;
    // a value that is not a positive number counts as the default).
    static int WAIT_TIMEOUT_MS();

    // index of the popups' buttons
    static constexpr int CHOICE_DIALOG_OK = 1;
    static constexpr int CHOICE_DIALOG_NO = 0;
    static constexpr int CHOICE_POPUP_OK = 1;
    static constexpr int CHOICE_POPUP_NO = 0;
    static constexpr int CONFIRM_POPUP_OK = 1;

    // the camera index taken when none is chosen yet
    static inline const QString DEFAULT_CAMERA = QStringLiteral("1");

    // sex
    static constexpr int USER_MALE = 1;
    static constexpr int USER_FEMALE = 2;

    // result of the call server's answers; RESULT_SUCCESS is also the accept of an answer
    static constexpr int RESULT_SUCCESS = 1;
    static constexpr int RESULT_FAILED = 0;

    static constexpr int USER_AVATOR_SIZE = 120;

    // device_type; this build is the Android one
    static constexpr int DEVICE_TYPE_IOS = 2;
    static constexpr int DEVICE_TYPE_ANDROID = 3;

    // list length at which the user list shows its empty notice
    static constexpr int NO_ONLINE_USERS_DATA = 0;

    // popup colours, 24-bit RGB
    static constexpr int COLOR_BLOCK_BACKGROUND = 0x7D5BC5;
    static constexpr int COLOR_REPORT_BACKGROUND = 0xC55B7D;
    static constexpr int COLOR_CHAT_DIALOG_BACKGROUND = 0x7CC55B;
    static constexpr int COLOR_CHAT_FINISH_DIALOG_BACKGROUND = 0xFFFFFF;

    // longest report, in UTF-16 units
    static constexpr int REPORT_MAX_CHARACTERS = 300;

    // result of an answered call; also the incoming-call dialog's yes and no index
    static constexpr int CHAT_CALL_ACCEPT = 1;
    static constexpr int CHAT_CALL_DENY = 0;

    // microphone gain that stands for muted
    static constexpr int MIC_MUTE_SETTING = 0;

    // camera numbers
    static constexpr int FRONT_CAMERA_NUMBER = 0;
    static constexpr int REAR_CAMERA_NUMBER = 1;

    // what the screens hand to the character filter for units it does not keep
    static inline const QString REPLACE_WORD = QStringLiteral("?");

    // milliseconds after which the report-thanks popup closes by itself
    static constexpr int AUTO_CLOSE_TIME = 5000;
};
