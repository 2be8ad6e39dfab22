/*
 * Checks the mediator that opens and closes popups on request, holding each in a slot. A table
 * pairs every tested open request with the popup, slot, texts, colour, answer and place it must
 * produce, and the tests walk that table or pick rows from it by index. Requests go out as
 * notifications; the results are read from the slots, from the visible popup and from the log.
 * SetUp first brings up the screens, because a popup is not shown without a current one.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ScreenFixture.h"
#include "app/constant/AppConst.h"
#include "app/constant/CameraListBody.h"
#include "app/view/component/AppPopupView.h"
#include "app/view/component/UserInfoView.h"
#include "app/view/mediator/PelivoDialogNavigatorMediator.h"
#include "support/QtPrinters.h"

using C = AppConst;
using Nav = PelivoDialogNavigatorMediator;

namespace {

// The user whose info screen lies under the popups. Tests send it again when a step may have taken
// that screen away.
const QVariantMap CHOSEN{{"handleName", "はなこ"}, {"sex", 2}, {"comment", "やあ"}, {"clientHash", "h1"}};

enum class Place { Bottom, Centred };

// One open request and all that it must lead to. Slots are not unique to a row: the first three
// rows share ERROR_DIALOG.
struct PopupCase {
    QString request;
    QVariantMap body;
    QString popupClass;
    Nav::Slot slot;
    QString title;
    QString message;
    QString yes;  // the positive (or only) button's label
    QString no;   // the negative button's label; empty when there is none
    int color;    // -1: no colour of its own
    QString answer;
    Place place;
    QString shot;
};

// Other tests refer to rows by position, for example 3 for the invitation, 5 for the report and 12
// for the report thanks. Add new rows at the end; inserting or reordering would silently point
// those tests at another popup. Texts are compared exactly, including line breaks and leading
// spaces, and may be built from the body: the caller name "じろう" turns up inside the message of row
// 8.
const std::vector<PopupCase>& popupCases() {
    static const std::vector<PopupCase> cases{
        {C::VIEW_SHOW_REGIST_NO_HANDLE_ERROR, {}, "ConfirmDialog", Nav::ERROR_DIALOG,
         "ハンドル名を入力して下さい",
         "ハンドル名とは、チャット中に表示されるあなたのお名前（ニックネーム）です\n本名でなくとも構いません",
         "OK", "", -1, C::VIEW_CLOSE_REGIST_USER_NO_HANDLE_CONFIRM_DIALOG, Place::Centred,
         "popup_no_handle"},
        {C::VIEW_SHOW_ERROR_DIALOG, {{"title", "呼出失敗"}, {"message", "busy"}}, "ConfirmDialog",
         Nav::ERROR_DIALOG, "呼出失敗", "busy", "OK", "", -1, C::VIEW_CLOSE_CONFIRM_DIALOG,
         Place::Centred, "popup_error"},
        {C::MODEL_CONNECT_ERROR, {{"message", "サーバー接続エラー"}}, "ConfirmDialog",
         Nav::ERROR_DIALOG, "", "サーバー接続エラー", "OK", "", -1, C::VIEW_CLOSE_CONFIRM_DIALOG,
         Place::Centred, ""},
        {C::VIEW_SHOW_REQUEST_CHAT_CALL_VIEW, {}, "ChoicePopupView", Nav::REQUEST_CHAT_CALL,
         "このユーザーをチャットにさそいますか？", "相手が承諾した場合にチャットが開始されます", "誘う",
         "やめる", 0x7CC55B, C::VIEW_CONFIRM_REQUEST_CHAT_CALL, Place::Bottom, "popup_invite"},
        {C::VIEW_SHOW_BLOCK_USER_VIEW, {}, "ChoicePopupView", Nav::REQUEST_BLOCK_USER,
         "このユーザーをブロック\nしますか？",
         "ブロックするとオンライン一覧から見えなくなり、このユーザーからのチャットお誘いも表示されなくなります",
         "ブロックする", "やめる", 0x7D5BC5, C::VIEW_CONFIRM_BLOCK_USER, Place::Bottom,
         "popup_block"},
        {C::VIEW_SHOW_REPORT_USER_VIEW, {}, "UserReportPopupView", Nav::REPORT_USER, "通報理由",
         "理由を入力してください", "通報する", "やめる", 0xC55B7D, C::VIEW_CONFIRM_REPORT_USER,
         Place::Bottom, "popup_report"},
        {C::VIEW_SHOW_CHAT_CALLING_VIEW, {}, "ConfirmPopupView", Nav::CHAT_CALLING, "呼び出し中です",
         "", "キャンセル", "", 0x7CC55B, C::VIEW_CONFIRM_CANCEL_REQUEST_CHAT_CALL, Place::Bottom,
         "popup_calling"},
        {C::VIEW_SHOW_CHAT_CALLING_STOP_VIEW, {{"message", "リクエストが拒否されました。"}},
         "ConfirmPopupView", Nav::CHAT_CALLING_STOP, "呼び出しを中断しました",
         "リクエストが拒否されました。", "確認", "", 0x7CC55B, C::VIEW_CLOSE_CHAT_CALLING_STOP_VIEW,
         Place::Bottom, "popup_calling_stopped"},
        {C::VIEW_SHOW_CHAT_CALL_REQUEST_DIALOG, {{"caller_handle_name", "じろう"}, {"caller_client_hash", "h2"}},
         "ChoiceDialog", Nav::CHAT_CALL_REQUEST_DIALOG, " チャットリクエスト",
         "じろう さんからのクエストが来ました。", "承認", "拒否", -1,
         C::VIEW_CLOSE_CHAT_CALL_REQUEST_CONFIRM_DIALOG, Place::Centred, "popup_incoming_call"},
        {C::VIEW_SHOW_CAMERA_SELECT_VIEW, CameraListBody::of({"Front", "Back"}),
         "CameraSelectPopupView", Nav::CAMERA_SELECT, "", "", "", "", -1, "", Place::Centred,
         "popup_camera_select"},
        {C::VIEW_SHOW_CHAT_FINISH_CHOICE_VIEW, {}, "ChatFinishChoicePopupView",
         Nav::CHAT_FINISH_CHOICE, "終了しますか？", "", "はい", "いいえ", 0xFFFFFF,
         C::VIEW_CONFIRM_CHAT_FINISH, Place::Centred, "popup_finish_choice"},
        {C::VIEW_SHOW_CHAT_FINISH_CONFIRM_VIEW, {}, "ChatFinishConfirmPopupView",
         Nav::CHAT_FINISH_CONFIRM, "チャット終了しました", "", "OK", "", 0xFFFFFF,
         C::VIEW_CLOSE_CHAT_FINISH_CONFIRM_VIEW, Place::Centred, "popup_finish_confirm"},
        {C::VIEW_SHOW_SUCCESS_REPORT_USER_VIEW, {}, "ConfirmPopupView", Nav::SUCCESS_REPORT_USER,
         "通報しました。", "ご協力ありがとうございました。", "確認", "", 0xC55B7D,
         C::VIEW_CLOSE_SUCCESS_REPORT_USER_VIEW, Place::Bottom, "popup_report_thanks"},
        {C::VIEW_SHOW_CONNECT_SERVER_FAILED, {}, "ConfirmDialog", Nav::CONNECT_CLOSE_DIALOG, "エラー",
         "サーバー接続エラー", "OK", "", -1, C::VIEW_BACK_TO_REGISTER_USER_VIEW, Place::Centred,
         "popup_connect_error"},
    };
    return cases;
}

class PopupOrchestratorTest : public ScreenFixture {
protected:
    // The order builds the stack of screens: the info screen ends on top with the user list
    // beneath it, which the test that hides the current view relies on. settle() lets the
    // transitions finish before a popup is opened.
    void SetUp() override {
        ScreenFixture::SetUp();
        send(C::VIEW_SHOW_REGISTER_USER_VIEW);
        send(C::VIEW_SHOW_USER_LIST_VIEW, QVariantMap{{"handle_name", "me"}});
        send(C::VIEW_SHOW_USER_INFO_VIEW, CHOSEN);
        settle();
    }
    // A row with an empty body is sent with no body at all, not with an empty map.
    void open(const PopupCase& c) { c.body.isEmpty() ? send(c.request) : send(c.request, c.body); }
    // Some buttons carry their text in a separate label named after the button, so that label is
    // looked up first. Otherwise the button's own text counts, and a missing or hidden button
    // gives an empty string. That is how a row without a negative button matches its empty "no"
    // field.
    static QString buttonLabel(AppPopupView* popup, const QString& name) {
        if (auto* label = popup->findChild<QLabel*>(name + "_label")) return label->text();
        auto* button = popup->findChild<QPushButton*>(name);
        return button && button->isVisibleTo(popup) ? button->text() : QString();
    }
};

TEST_F(PopupOrchestratorTest, EachOpenRequestShowsItsPopupWithItsRecord) {
    auto* screen = topAs<UserInfoView>();
    ASSERT_TRUE(screen);
    for (const PopupCase& c : popupCases()) {
        SCOPED_TRACE(c.request.toStdString());
        // Nothing closes the popup at the end of a round. The next open request has to do it, and
        // openPopup() reports a failure if two are ever open together.
        open(c);
        AppPopupView* popup = openPopup();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->objectName(), c.popupClass);
        EXPECT_EQ(dialogs->popupIn(c.slot), popup);
        if (c.popupClass != "CameraSelectPopupView") {
            EXPECT_EQ(popup->titleLabel()->text(), c.title);
            EXPECT_EQ(popup->messageLabel()->text(), c.message);
            // The single button is "ok_btn" only in the classes whose name ends in "Dialog".
            // ConfirmPopupView also has one button but calls it "yes_btn", and ChoiceDialog has a
            // "no" label and so uses "yes_btn" too.
            EXPECT_EQ(buttonLabel(popup, c.popupClass.endsWith("Dialog") && c.no.isEmpty() ? "ok_btn" : "yes_btn"), c.yes);
            EXPECT_EQ(buttonLabel(popup, "no_btn"), c.no);
            EXPECT_EQ(popup->data().value("execute_event").toString(), c.answer);
        } else {
            EXPECT_EQ(popup->data(), c.body) << "the picker gets its request's body";
        }
        // A missing colour is mapped to -1, which keeps it apart from every real colour in the
        // table, all of which are positive.
        EXPECT_EQ(popup->data().contains("color") ? popup->data().value("color").toInt() : -1, c.color);
        // Goes through global coordinates because the popup's own position is relative to its
        // parent, which need not be the screen. The result is the popup's rectangle as the screen
        // sees it.
        const QRect onScreen(screen->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->size());
        if (c.place == Place::Bottom) {
            EXPECT_EQ(onScreen.topLeft(), QPoint(0, dialogs->popupViewY()));
            EXPECT_EQ(onScreen.width(), screen->width());
            EXPECT_EQ(onScreen.height(), dialogs->popupViewHeight());
        } else {
            // Integer centres can be off by a pixel in each direction when sizes differ in parity,
            // hence the tolerance of 2 in x and y together.
            EXPECT_LE((onScreen.center() - screen->rect().center()).manhattanLength(), 2);
        }
        if (!c.shot.isEmpty()) shoot(c.shot);
    }
    // The band starts below the action bar, and its top plus its height must equal the screen
    // height, so no gap is left under it.
    EXPECT_GT(dialogs->popupViewY(), screen->actionBarHeight());
    EXPECT_EQ(dialogs->popupViewY() + dialogs->popupViewHeight(), screen->height())
        << "the band reaches the foot of the screen";
}

TEST_F(PopupOrchestratorTest, EveryOpenRequestClosesTheOpenPopupFirst) {
    open(popupCases()[3]);
    AppPopupView* first = openPopup();
    open(popupCases()[3]);
    AppPopupView* second = openPopup();
    EXPECT_NE(first, second) << "a request for the open popup replaces it";
    // The two calls arrive back to back with no settle() between them, so the second must replace
    // the first at once. The message naming B proves which one survived.
    send(C::VIEW_SHOW_CHAT_CALL_REQUEST_DIALOG, {{"caller_handle_name", "A"}});
    send(C::VIEW_SHOW_CHAT_CALL_REQUEST_DIALOG, {{"caller_handle_name", "B"}});
    ASSERT_TRUE(openPopup());
    EXPECT_EQ(openPopup()->messageLabel()->text(), "B さんからのクエストが来ました。");
    // Removed popups may still be children of the window until their deferred deletion runs. Only
    // after settling does a count of one show that the replaced ones are really gone, along with
    // their mediators.
    settle();
    EXPECT_EQ(window->findChildren<AppPopupView*>().size(), 1);
    EXPECT_EQ(core->mediatorNames().count("ChoiceDialogMediator"), 1);
}

TEST_F(PopupOrchestratorTest, AllCloseOnTheBackgroundTimeOutAndOnCloseProcess) {
    // CLOSE_PROCESS comes last because the loop stops after it. After the time-out the app is made
    // active again and the info screen reopened, so that the next round has a current screen to
    // open on.
    for (const QString& closeAll : {C::CONTROLLER_SUCCESS_DEACTIVE_TIME_OUT_PROCCESS, C::CLOSE_PROCESS}) {
        open(popupCases()[5]);
        ASSERT_TRUE(openPopup());
        send(closeAll);
        EXPECT_EQ(openPopup(), nullptr) << closeAll.toStdString();
        for (int slot = 0; slot < Nav::SLOT_COUNT; ++slot) EXPECT_FALSE(dialogs->popupIn(Nav::Slot(slot)));
        if (closeAll == C::CLOSE_PROCESS) break;
        send(C::CONTROLLER_SUCCESS_ACTIVE_TIME_OUT_PROCCESS);
        send(C::VIEW_SHOW_USER_INFO_VIEW, CHOSEN);
        settle();
    }
}

TEST_F(PopupOrchestratorTest, EachCloseNotificationClosesOnlyItsSlot) {
    // Pairs each close notification with the table row it must close. Row 12 appears twice because
    // both the plain close and the timer's close must empty its slot; rows 0 and 1 share a slot
    // but are closed under different names.
    const std::vector<std::pair<QString, size_t>> closes{
        {C::VIEW_CLOSE_REQUEST_CHAT_CALL_VIEW, 3},      {C::VIEW_CLOSE_BLOCK_USER_VIEW, 4},
        {C::VIEW_CLOSE_REPORT_USER_VIEW, 5},            {C::VIEW_CLOSE_CHAT_CALLING_VIEW, 6},
        {C::VIEW_CLOSE_CHAT_CALLING_STOP_VIEW, 7},      {C::VIEW_CLOSE_CHAT_CALL_REQUEST_VIEW, 8},
        {C::VIEW_CLOSE_CAMERA_SELECT_VIEW, 9},          {C::VIEW_CLOSE_CHAT_FINISH_CHOICE_VIEW, 10},
        {C::VIEW_CLOSE_CHAT_FINISH_CONFIRM_VIEW, 11},   {C::VIEW_CLOSE_SUCCESS_REPORT_USER_VIEW, 12},
        {C::VIEW_CLOSE_SUCCESS_REPORT_USER_VIEW_FROM_TIMER, 12},
        {C::VIEW_CLOSE_CONFIRM_DIALOG, 1},              {C::VIEW_CLOSE_REGIST_USER_NO_HANDLE_CONFIRM_DIALOG, 0},
    };
    for (const auto& [close, index] : closes) {
        const PopupCase& c = popupCases()[index];
        open(c);
        // Any close for a different slot would do. The block popup's close serves for all rows
        // except the block popup itself, which takes the report popup's close instead.
        const QString other = close == C::VIEW_CLOSE_BLOCK_USER_VIEW ? C::VIEW_CLOSE_REPORT_USER_VIEW
                                                                      : C::VIEW_CLOSE_BLOCK_USER_VIEW;
        send(other);
        EXPECT_TRUE(openPopup()) << "another slot's close leaves it, " << close.toStdString();
        send(close);
        EXPECT_EQ(openPopup(), nullptr) << close.toStdString();
        send(close);  // a second close finds an empty slot
    }
}

TEST_F(PopupOrchestratorTest, WithoutACurrentScreenNothingIsShown) {
    // A null view tells the orchestrator that there is no current screen. The popup is still
    // created and keeps its slot, so the matching close must free it even though it was never
    // visible.
    send(C::VIEW_ACTIVE_CURRENT_VIEW, {{"view", QVariant::fromValue<QObject*>(nullptr)}});
    send(C::VIEW_SHOW_ERROR_DIALOG, {{"message", "x"}});
    EXPECT_EQ(openPopup(), nullptr);
    EXPECT_TRUE(dialogs->popupIn(Nav::ERROR_DIALOG)) << "the slot holds the popup never shown";
    send(C::VIEW_CLOSE_CONFIRM_DIALOG);
    EXPECT_FALSE(dialogs->popupIn(Nav::ERROR_DIALOG));
}

TEST_F(PopupOrchestratorTest, ACurrentScreenThatIsGoneCountsAsNone) {
    auto* screen = new QWidget(window.get());
    send(C::VIEW_ACTIVE_CURRENT_VIEW, {{"view", QVariant::fromValue<QObject*>(screen)}});
    // Deleted without telling the orchestrator, which must notice by itself: currentActiveView()
    // has to return null and not a dangling pointer.
    delete screen;
    EXPECT_EQ(dialogs->currentActiveView(), nullptr);
    send(C::VIEW_SHOW_ERROR_DIALOG, {{"message", "x"}});
    EXPECT_EQ(openPopup(), nullptr);
}

TEST_F(PopupOrchestratorTest, APopupStaysWhileTheScreensChangeBeneathIt) {
    open(popupCases()[12]);  // the report-thanks popup
    AppPopupView* thanks = openPopup();
    // Hiding the info screen uncovers the user list. The same popup object must still be open, not
    // a copy made for the new screen.
    send(C::VIEW_HIDE_CURRENT_VIEW);
    settle();
    EXPECT_EQ(top()->objectName(), "UserListView");
    EXPECT_EQ(openPopup(), thanks);
    shoot("popup_report_thanks_over_list");
    send(C::VIEW_CLOSE_SUCCESS_REPORT_USER_VIEW_FROM_TIMER);
    EXPECT_EQ(openPopup(), nullptr);
}

TEST_F(PopupOrchestratorTest, EachPopupAnswersUnderItsNameWithItsIndex) {
    struct Answer {
        size_t popup;
        QString button;
        QVariantMap body;  // empty: sent without a body
        bool removedFirst;
    };
    // Yes and ok are the positive buttons, but ok sends no body while yes sends index 1 and no
    // sends index 0. Row 6 is the one tested popup expected to stay open after its answer.
    const std::vector<Answer> answers{
        {0, "ok_btn", {}, true},          {1, "ok_btn", {}, true},
        {3, "yes_btn", {{"index", 1}}, true}, {3, "no_btn", {{"index", 0}}, true},
        {4, "yes_btn", {{"index", 1}}, true}, {6, "yes_btn", {{"index", 1}}, false},
        {7, "yes_btn", {{"index", 1}}, false}, {8, "yes_btn", {{"index", 1}}, true},
        {8, "no_btn", {{"index", 0}}, true},  {10, "yes_btn", {{"index", 1}}, true},
        {10, "no_btn", {{"index", 0}}, true}, {11, "yes_btn", {{"index", 1}}, false},
        {12, "yes_btn", {{"index", 1}}, false},
    };
    for (const Answer& a : answers) {
        const PopupCase& c = popupCases()[a.popup];
        SCOPED_TRACE(c.request.toStdString() + " " + a.button.toStdString());
        open(c);
        AppPopupView* popup = openPopup();
        ASSERT_TRUE(popup);
        // Marks where the tap's notifications begin, so entries[before] is the first one it sent,
        // whatever follows it.
        const size_t before = log->entries.size();
        // The answer's own receivers would close a popup that stays; this test has none.
        QTest::mouseClick(popup->findChild<QWidget*>(a.button), Qt::LeftButton);
        ASSERT_GT(log->entries.size(), before);
        const auto& sent = log->entries[before];
        EXPECT_EQ(sent.name, c.answer);
        EXPECT_EQ(sent.body, a.body);
        EXPECT_EQ(sent.hasBody, !a.body.isEmpty());
        // A popup goes either because its own tap removes it or because the answer is itself a
        // notification that closes it, as in rows 7, 11 and 12. In the remaining case the popup
        // must still be the same object.
        if (a.removedFirst || c.answer.startsWith("view_close_") ||
            c.answer == C::VIEW_BACK_TO_REGISTER_USER_VIEW) {
            EXPECT_EQ(openPopup(), nullptr);
        } else {
            EXPECT_EQ(openPopup(), popup);
        }
        // Clears a popup that stayed, such as row 6, before the next round. The info screen may be
        // gone afterwards, so it is reopened only if it is no longer on top.
        send(C::CLOSE_PROCESS);
        if (!top() || top()->objectName() != "UserInfoView") {
            send(C::VIEW_SHOW_USER_INFO_VIEW, CHOSEN);
            settle();
        }
    }
}

}  // namespace
