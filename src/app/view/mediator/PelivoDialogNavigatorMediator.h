/*
 * Declares the navigator's slots, its texts and the state that opening a popup depends on. A
 * request name is looked up in openings, recordFor turns it into texts and sizes, and slots_
 * remembers the popup so that a name found in closings can take it off again. The class sets no
 * name of its own, so it is registered under the one from its base class.
 */
#pragma once

#include <QHash>
#include <QPointer>
#include <array>

#include "app/view/mediator/BaseDialogNavigatorMediator.h"

#include "app/view/component/AppPopupView.h"
class QWidget;

// Opens and closes the mode's thirteen popups, at most one at a time, modal over the screen
// last announced as current. Each popup is given a record of its texts, colour, size and the
// name under which it answers.
class PelivoDialogNavigatorMediator : public BaseDialogNavigatorMediator {
    Q_OBJECT
public:
    // Used as the index into slots_, so the values must run from 0 without gaps. A slot stands for
    // a purpose, not a popup type; several slots can hold the same type.
    enum Slot {
        ERROR_DIALOG,
        REQUEST_CHAT_CALL,
        REQUEST_BLOCK_USER,
        REPORT_USER,
        CHAT_CALLING,
        CHAT_CALLING_STOP,
        CHAT_CALL_REQUEST_DIALOG,
        CAMERA_SELECT,
        CHAT_FINISH_CHOICE,
        CHAT_FINISH_CONFIRM,
        SUCCESS_REPORT_USER,
        CONNECT_CLOSE_DIALOG,
        // Must stay last, because it sizes slots_ and ends the loop in hideAllDialog. With twelve
        // slots before it, its value is 12.
        SLOT_COUNT
    };

    // The orchestrator's own texts.
    static inline const QString TITLE_FAILED_REGIST_USER_NO_HANDLE =
        QStringLiteral("ハンドル名を入力して下さい");
    static inline const QString MSG_FAILED_REGIST_USER_NO_HANDLE = QStringLiteral(
        "ハンドル名とは、チャット中に表示されるあなたのお名前（ニックネーム）です\n"
        "本名でなくとも構いません");
    // Each question has its title, message and button texts here; recordFor pairs them with a
    // colour and an answer name.
    static inline const QString TITLE_CHAT_REQUEST =
        QStringLiteral("このユーザーをチャットにさそいますか？");
    static inline const QString MSG_CHAT_REQUEST =
        QStringLiteral("相手が承諾した場合にチャットが開始されます");
    static inline const QString CHAT_REQUEST_YES = QStringLiteral("誘う");
    static inline const QString CHAT_REQUEST_NO = QStringLiteral("やめる");
    static inline const QString TITLE_BLOCK_USER = QStringLiteral("このユーザーをブロック\nしますか？");
    static inline const QString MSG_BLOCK_USER = QStringLiteral(
        "ブロックするとオンライン一覧から見えなくなり、このユーザーからのチャットお誘いも表示され"
        "なくなります");
    static inline const QString BLOCK_YES = QStringLiteral("ブロックする");
    static inline const QString BLOCK_NO = QStringLiteral("やめる");
    static inline const QString TITLE_REPORT_USER = QStringLiteral("通報理由");
    static inline const QString MSG_REPORT_USER = QStringLiteral("理由を入力してください");
    static inline const QString REPORT_YES = QStringLiteral("通報する");
    static inline const QString REPORT_NO = QStringLiteral("やめる");
    static inline const QString TITLE_CHAT_CALLING = QStringLiteral("呼び出し中です");
    static inline const QString MSG_CHAT_CALLING = QString();
    static inline const QString CANCEL_YES = QStringLiteral("キャンセル");
    // Only the title is fixed; the message comes with the request that opens this popup.
    static inline const QString TITLE_CHAT_CALLING_STOP = QStringLiteral("呼び出しを中断しました");
    static inline const QString CONFIRM = QStringLiteral("確認");
    static inline const QString TITLE_REQUEST_CHAT_CALL = QStringLiteral(" チャットリクエスト");
    // The system's own text, as written.
    static inline const QString MSG_REQUEST_CHAT_CALL = QStringLiteral(" さんからのクエストが来ました。");
    static inline const QString REQUEST_CHAT_CALL_YES = QStringLiteral("承認");
    static inline const QString REQUEST_CHAT_CALL_NO = QStringLiteral("拒否");
    static inline const QString TITLE_CHAT_FINISH_CHOISE = QStringLiteral("終了しますか？");
    static inline const QString FINISH_YES = QStringLiteral("はい");
    static inline const QString FINISH_NO = QStringLiteral("いいえ");
    static inline const QString TITLE_CHAT_FINISH_CONFIRM = QStringLiteral("チャット終了しました");
    static inline const QString FINISH_CONFIRM = QStringLiteral("OK");
    static inline const QString TITLE_SUCCESS_REPORT_USER = QStringLiteral("通報しました。");
    static inline const QString MSG_SUCCESS_REPORT_USER =
        QStringLiteral("ご協力ありがとうございました。");
    static inline const QString TITLE_CONNECT_FAILD = QStringLiteral("エラー");
    static inline const QString MSG_CONNECT_FAILD = QStringLiteral("サーバー接続エラー");

    PelivoDialogNavigatorMediator() = default;

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

    // Null when the slot is empty or its popup has been destroyed, so the result must be checked.
    AppPopupView* popupIn(Slot slot) const { return slots_[slot]; }
    QWidget* currentActiveView() const { return currentActiveView_; }
    int popupViewY() const { return popupViewY_; }
    int popupViewHeight() const { return popupViewHeight_; }

protected:
    // Called by the base class's dealloc as well as before each opening.
    void hideAllDialog() override;

private:
    // Selects the popup class and its matching mediator in make; a new value needs a case there.
    enum class Kind {
        ChoiceDialog,
        ConfirmDialog,
        ChoicePopup,
        ConfirmPopup,
        ReportPopup,
        CameraSelect,
        FinishChoice,
        FinishConfirm
    };
    // Bottom popups sit at popupViewY_, Centred ones in the middle of the screen.
    enum class Place { Bottom, Centred };
    // One row of the opening table, filled by position, so the order of the fields matters.
    struct Opening {
        Slot slot;
        Kind kind;
        Place place;
    };

    static const QHash<QString, Opening>& openings();
    static const QHash<QString, Slot>& closings();
    // Reads the current screen's width and popupViewHeight_, so both must be up to date when it is
    // called.
    QVariantMap recordFor(const QString& request, const QVariantMap& body) const;
    // Returns the popup unplaced and without data, but with its mediator registered when there is
    // a facade.
    AppPopupView* make(Kind kind);
    void open(const QString& request, const mvc::Notification& notification);
    void closeSlot(Slot slot);
    void addModal(AppPopupView* popup, QWidget* screen);

    // The screen is not owned. The guarded pointer turns null when the screen is destroyed, which
    // open checks before laying a popup over it.
    QPointer<QWidget> currentActiveView_;
    // Position and height for the bottom popups, both 0 until the base data arrives and kept from
    // then on across screens.
    int popupViewY_ = 0;
    int popupViewHeight_ = 0;
    // Guarded pointers, since a popup can be taken off and destroyed by its own mediator without
    // passing through closeSlot.
    std::array<QPointer<AppPopupView>, SLOT_COUNT> slots_;
};
