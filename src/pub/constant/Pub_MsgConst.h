#pragma once

#include <QString>

// Texts the publisher core posts or shows itself.
struct Pub_MsgConst {
    // the online comment posted when a rendezvous wait starts
    static inline const QString WAITING = QStringLiteral("待ち合わせ中");
    // the system line added when the performer is moved into a premium two-shot
    static inline const QString MOVE_PREMIUM_COMMENT =
        QStringLiteral("プレミアム２ショットに移行しました。");

    // the notice of a step of the session that failed and can be tried again
    // The end screen's text label, which quits like its exit button.
    static inline const QString END_VIEW_LABEL = QStringLiteral("アプリを終了する");
    static inline const QString STEP_FAILED_TITLE = QStringLiteral("エラー");
    static inline const QString STEP_FAILED_DEVICE_SETTING =
        QStringLiteral("設定ファイルの取得に失敗しました。");
    static inline const QString STEP_FAILED_WAIT_INFO =
        QStringLiteral("待機情報の取得に失敗しました。");
    static inline const QString STEP_FAILED_CONNECT_INFO =
        QStringLiteral("接続情報の取得に失敗しました。");
};
