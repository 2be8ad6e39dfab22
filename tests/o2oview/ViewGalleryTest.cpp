/*
 * Shows the chat application's screens and popups one at a time with canned data and saves a
 * picture of each under "gallery/". No behaviour is checked: a test fails only when a picture
 * can't be saved, and the look is left to a reader's eye. The fixture fixes the scale first, since
 * the stage size and the popup width are both worked out from it. Widgets are filled through their
 * own setters or models, then handed to save(), sometimes twice to catch a second state.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>

#include "app/view/component/CameraSelectPopupView.h"
#include "app/view/component/ChatFinishChoicePopupView.h"
#include "app/view/component/ChatFinishConfirmPopupView.h"
#include "app/view/component/ChoiceDialog.h"
#include "app/view/component/ChoicePopupView.h"
#include "app/view/component/ConfirmDialog.h"
#include "app/view/component/ConfirmPopupView.h"
#include "app/view/component/ConnectFailedView.h"
#include "app/view/component/UserInfoView.h"
#include "app/view/component/UserListView.h"
#include "app/view/component/UserRegisterView.h"
#include "app/view/component/UserReportPopupView.h"
#include "app/view/component/VideoChatView.h"
#include "app/view/component/subview/MessageListModel.h"
#include "app/view/component/subview/MessageListView.h"
#include "app/view/component/subview/OnlineUserList.h"
#include "app/view/component/subview/UserListModel.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Scale.h"
#include "support/ScreenShot.h"

namespace {

// Rows of each look: both avatars and none, an empty comment, a comment over two lines, long
// names with long comments; bottom row first.
QVariantList galleryUsers() {
    // One copy is 36 characters. The rows below use it once, twice and three times (36, 72 and 108
    // characters) to get comments of growing height.
    const QString longComment =
        "長いコメント長いコメント長いコメント長いコメント長いコメント長いコメント";
    QVariantList users;
    // Counts down, so user3 is appended first and user0 last. The sex value alternates between 2
    // and 1: i = 3 gives 3 % 2 + 1 = 2, and i = 2 gives 1.
    for (int i = 3; i >= 0; --i)
        users.append(QVariantMap{{"handle_name", QString("user%1").arg(i)}, {"comment", "こんにちは"}, {"sex", i % 2 + 1}});
    users.append(QVariantMap{{"handle_name", "とても長いハンドルネームのユーザーさんですよ"}, {"comment", "x"}, {"sex", 2}});
    // The value 0 is neither of the two used by the other rows, so this is the row without an
    // avatar.
    users.append(QVariantMap{{"handle_name", "nosex"}, {"comment", "性別なし"}, {"sex", 0}});
    users.append(QVariantMap{{"handle_name", "empty"}, {"comment", ""}, {"sex", 1}});
    users.append(QVariantMap{{"handle_name", "wrap"}, {"comment", longComment}, {"sex", 2}});
    users.append(
        QVariantMap{{"handle_name", "three"}, {"comment", longComment + longComment}, {"sex", 1}});
    users.append(QVariantMap{{"handle_name", "four lines of comment"},
                             {"comment", longComment + longComment + longComment},
                             {"sex", 2}});
    users.append(QVariantMap{{"handle_name", "とても長いハンドルネームのユーザーさんですよ"},
                             {"comment", longComment + longComment},
                             {"sex", 1}});
    // Neither string has a space, so word wrapping finds no place to break. This shows what an
    // unbreakable name and comment do to the row's width.
    users.append(
        QVariantMap{{"handle_name", QString(40, 'W')}, {"comment", QString(80, 'w')}, {"sex", 2}});
    users.append(
        QVariantMap{{"handle_name", "one word"}, {"comment", QString(80, 'w')}, {"sex", 1}});
    return users;
}

// Each widget on its own, for a first look at the layout before any session runs.
class ViewGalleryTest : public ::testing::Test {
protected:
    // Must run before any size is computed: at 240 dpi the 720 x 1280 layout units of stage()
    // become 540 x 960 pixels.
    void SetUp() override { ui::Scale::setRuntimeDpi(240); }

    // Shows the widget and lets the event loop run for 20 ms, so that pending layout and paint
    // events are handled before the picture is taken. A failed save is an EXPECT, so the remaining
    // pictures are still made. The widget stays shown, which lets a test change it and save it
    // again under another name.
    static void save(QWidget* widget, const QString& name) {
        widget->show();
        QTest::qWait(20);
        EXPECT_TRUE(ScreenShot::save(widget, "gallery/" + name));
    }
    static QSize stage() { return ui::Scale::size(720, 1280); }
};

// The views are locals that live to the end of the test, so the earlier ones are still shown while
// later ones are pictured.
TEST_F(ViewGalleryTest, Screens) {
    UserRegisterView reg(nullptr, {});
    reg.resize(stage());
    save(&reg, "register");
    ConnectFailedView failed(nullptr, {});
    failed.resize(stage());
    save(&failed, "connect_failed");
    UserListView list(nullptr, {});
    list.resize(stage());
    list.profileList()->setDataProvider({QVariantMap{{"handle_name", "たろう"}, {"comment", "よろしく"}, {"sex", 1}}});
    list.onlineUserList()->users()->insertOnTop(galleryUsers());
    save(&list, "user_list");
    // Same list, other scroll position: this brings the rows at the far end into the second
    // picture.
    list.onlineUserList()->scrollToBottom();
    save(&list, "user_list_bottom");
    UserInfoView info(nullptr, {});
    info.resize(stage());
    info.profileList()->setDataProvider({QVariantMap{{"handle_name", "はなこ"}, {"comment", "話しましょう"}, {"sex", 2}}});
    save(&info, "user_info");
    VideoChatView chat(nullptr, {});
    chat.resize(stage());
    chat.initialize();
    chat.chatLogArea()->lines()->append({{"message", "こんにちは"}});
    // A message of 35 characters without spaces, next to the short one above, shows how a chat
    // line wraps.
    chat.chatLogArea()->lines()->append({{"message", "長いメッセージ長いメッセージ長いメッセージ長いメッセージ長いメッセージ"}});
    save(&chat, "video_chat");
}

TEST_F(ViewGalleryTest, Popups) {
    // Already in pixels (540), because stage() has applied the scale. The popups below that take a
    // "width" get this value as it is.
    const int w = stage().width();
    ConfirmDialog confirm;
    confirm.setData({{"title", "アカウント未登録"}, {"message", "アカウントを作成してからチャットを開始してください"}});
    save(&confirm, "confirm_dialog");
    ChoiceDialog choice;
    choice.setData({{"title", " チャットリクエスト"}, {"message", "はなこ さんからのクエストが来ました。"}, {"yes_btn", "承認"}, {"no_btn", "拒否"}});
    save(&choice, "choice_dialog");
    ChoicePopupView invite;
    invite.setData({{"title", "このユーザーをチャットにさそいますか？"}, {"message", "相手が承諾した場合にチャットが開始されます"}, {"yes_btn", "誘う"}, {"no_btn", "やめる"}, {"color", 0x7CC55B}, {"width", w}, {"height", 500}});
    save(&invite, "invite_popup");
    ConfirmPopupView calling;
    // An empty message and no "no_btn" entry: the look with a single button and a title alone.
    calling.setData({{"title", "呼び出し中です"}, {"message", ""}, {"yes_btn", "キャンセル"}, {"color", 0x7CC55B}, {"width", w}, {"height", 500}});
    save(&calling, "calling_popup");
    UserReportPopupView report;
    report.setData({{"title", "通報理由"}, {"message", "理由を入力してください"}, {"yes_btn", "通報する"}, {"no_btn", "やめる"}, {"color", 0xC55B7D}, {"width", w}, {"height", 500}});
    save(&report, "report_popup");
    // Puts the open report popup into its message state, so the same widget gives a second
    // picture.
    report.showMessageState("300文字まで入力可能です");
    save(&report, "report_popup_limit");
    ChatFinishChoicePopupView finish;
    // No "height" is given here, unlike the popups above, so the picture shows the height the
    // popup takes without one.
    finish.setData({{"title", "終了しますか？"}, {"message", ""}, {"yes_btn", "はい"}, {"no_btn", "いいえ"}, {"color", 0xFFFFFF}, {"width", w}});
    save(&finish, "finish_choice");
    ChatFinishConfirmPopupView finished;
    finished.setData({{"title", "チャット終了しました"}, {"message", ""}, {"yes_btn", "OK"}, {"color", 0xFFFFFF}, {"width", w}});
    save(&finished, "finish_confirm");
    CameraSelectPopupView cams;
    cams.setRows({QVariantMap{{"buttonName", "カメラ0:Front"}, {"camNumber", 0}}, QVariantMap{{"buttonName", "カメラ1:Back"}, {"camNumber", 1}}});
    save(&cams, "camera_select");
}

}  // namespace
