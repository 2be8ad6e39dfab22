/*
 * Checks the rules between popups for the Pub and Aud roles: which requests are refused, ignored,
 * toggled or stacked, and which events close what. The role's real route table runs on the shared
 * navigator mediator, passed through withStandIns so that every kind can open. Tests send
 * notifications, ask open() for a kind, and compare openCount() and the log. The log holds only
 * the names each fixture listens to, so a quiet close means that none of those was sent.
 */
#include "PopupFixture.h"
#include "StandInPopup.h"
#include "aud/constant/Aud_AppConst.h"
#include "aud/view/mediator/Aud_DialogNavigatorMediator.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/popup/Pub_AdminAlertDialog.h"
#include "pub/view/mediator/Pub_DialogNavigatorMediator.h"
#include "room/view/kit/ImageButton.h"
#include "room/view/popup/FramedPopup.h"

namespace {

// A role's navigator with its own table, every popup of it present (stand-ins where needed).
template <class Role>
class WithStandIns : public room::RoomDialogNavigatorMediator {
public:
    // A temporary Role is built only to read its routes() and is gone once the base is
    // constructed. The mediator that gets registered is this class, under the role's own name, so
    // the tests exercise the table and the shared base, not methods that Role itself overrides.
    explicit WithStandIns(ui::ViewNavigator* navigator)
        : RoomDialogNavigatorMediator(Role::NAME, navigator,
                                      withStandIns(Role(navigator).routes()), RoomAppConst::VIEW_SHOW_END_VIEW) {}
};

using P = Pub_AppConst;
using A = Aud_AppConst;

// Fixture for the Pub table. Its log covers the replies that tell the rest of the program that a
// popup was closed or a request turned down.
class PubRulesTest : public PopupFixture<WithStandIns<Pub_DialogNavigatorMediator>> {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        listen({P::VIEW_CLICK_CLOSE_CAMERA_SETTING, P::VIEW_IGNORE_SHOW_VIDEO_SETTING, P::VIEW_IGNORE_SHOW_PROFILE,
                P::VIEW_CLICK_CLOSE_PROFILE, P::VIEW_CLICK_CLOSE_VIDEO_SETTING});
    }
    StandInPopup* standIn(const QString& kind) { return qobject_cast<StandInPopup*>(open(kind)); }
};

TEST_F(PubRulesTest, VideoSettingAndCameraBalloonShutEachOtherOut) {
    // The target is present but holds an invalid value, and the balloon still opens.
    send(P::VIEW_SHOW_CAMERA_SETTING_POPUP, {{"target", QVariant()}});
    // Refused while the balloon is open, and the refusal is announced so that the sender can
    // react.
    send(P::VIEW_SHOW_VIDEO_SETTING);
    EXPECT_EQ(log->sent, QStringList{P::VIEW_IGNORE_SHOW_VIDEO_SETTING});
    EXPECT_TRUE(open("Pub_CamSettingPopup"));
    EXPECT_FALSE(open("Pub_VideoSettingDialog"));

    send(P::VIEW_SHOW_CAMERA_SETTING_POPUP);  // the camera button toggles its balloon
    EXPECT_FALSE(open("Pub_CamSettingPopup"));
    EXPECT_EQ(log->sent.last(), P::VIEW_CLICK_CLOSE_CAMERA_SETTING);

    // With the balloon gone the same request now succeeds. The log is cleared afterwards, so the
    // check below covers the balloon request alone.
    send(P::VIEW_SHOW_VIDEO_SETTING);
    log->sent.clear();
    // The rule is not symmetrical: the balloon request is dropped without any reply, while the
    // video setting's refusal above sends one.
    send(P::VIEW_SHOW_CAMERA_SETTING_POPUP);
    EXPECT_FALSE(open("Pub_CamSettingPopup"));
    EXPECT_TRUE(log->sent.isEmpty());
    auto* settings = qobject_cast<room::FramedPopup*>(open("Pub_VideoSettingDialog"));
    ASSERT_TRUE(settings);
    // The close button is reached through the frame and not by object name, so the click is made
    // directly and settle() has to be called by hand.
    QTest::mouseClick(settings->base()->closeButton(), Qt::LeftButton, {},
                      settings->base()->closeButton()->rect().center());
    settle();
    EXPECT_EQ(log->sent, QStringList{P::VIEW_CLICK_CLOSE_VIDEO_SETTING});
    // Closing the video setting lifts the block, so the balloon opens again.
    send(P::VIEW_SHOW_CAMERA_SETTING_POPUP);
    EXPECT_TRUE(open("Pub_CamSettingPopup"));
}

// Which kinds refuse, which ignore and which open again when one is open.
TEST_F(PubRulesTest, SecondRequestWhileOneIsOpen) {
    struct Case {
        QString request;
        QString kind;
        // Popups open after the second request: 1 when it was refused or ignored, 2 when another
        // was stacked.
        int openAfter;
        QStringList sent;
    };
    // Profile is the one case here that answers the second request with a notification. The next
    // three drop it silently, and the last two open a second popup.
    for (const Case& c : {Case{P::VIEW_CLICK_PROFILE, "Pub_ProfileDialog", 1, {P::VIEW_IGNORE_SHOW_PROFILE}},
                          Case{P::VIEW_CLICK_ONLINE_COMMENT, "Pub_OnlineCommentDialog", 1, {}},
                          Case{P::VIEW_SHOW_SOUND_DEVICE_SETTING, "Pub_SoundDeviceSettingPopup", 1, {}},
                          Case{P::CONTROLLER_SHOW_CHAT_START, "Pub_ChatStartDialog", 1, {}},
                          Case{P::VIEW_SHOW_EXPLANE_PREPARE_MODE, "Pub_ExplanePreviewModeDialog", 2, {}},
                          Case{P::VIEW_SHOW_ALREADY_LOGGED_IN, "Pub_NotifyDialog", 2, {}}}) {
        send(c.request);
        room::RoomPopup* first = open(c.kind);
        ASSERT_TRUE(first) << c.kind.toStdString();
        // Leaves only what the second request sends.
        log->sent.clear();
        send(c.request);
        EXPECT_EQ(openCount(), c.openAfter) << c.kind.toStdString();
        // open() yields the earliest popup of a kind, so this holds even in the cases where two
        // are open.
        EXPECT_EQ(open(c.kind), first);
        EXPECT_EQ(log->sent, c.sent) << c.kind.toStdString();
        // Closes everything, so that the next case counts from zero.
        send(P::VIEW_SHOW_END_VIEW);
    }
}

// The second alert goes into the dialog already open: the pointer stays the same while its message
// and data change. Code that holds the dialog therefore sees the text turn from "one" to "two",
// with sound_flg going from 1 to 0.
TEST_F(PubRulesTest, SecondAdminAlertRenewsTheOpenOne) {
    send(P::MODEL_GET_ADMIN_ALERT_COMMENT, {{"comment", "one"}, {"sound_flg", 1}});
    auto* alert = qobject_cast<Pub_AdminAlertDialog*>(open("Pub_AdminAlertDialog"));
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "one");
    send(P::MODEL_GET_ADMIN_ALERT_COMMENT, {{"comment", "two"}, {"sound_flg", 0}});
    EXPECT_EQ(openCount(), 1);
    EXPECT_EQ(open("Pub_AdminAlertDialog"), alert);
    EXPECT_EQ(alert->message(), "two");
    EXPECT_EQ(alert->data().value("sound_flg").toInt(), 0);
    send(P::VIEW_CLOSE_ADMIN_ALERT);
    EXPECT_EQ(openCount(), 0);
}

// Four popups are opened and the move closes two of them. The profile and the admin alert stay, as
// they don't depend on the mode being left.
TEST_F(PubRulesTest, MoveIntoTwoShotClosesOnlineCommentAndBalloon) {
    send(P::VIEW_CLICK_PROFILE);
    send(P::VIEW_CLICK_ONLINE_COMMENT);
    send(P::VIEW_SHOW_CAMERA_SETTING_POPUP);
    send(P::MODEL_GET_ADMIN_ALERT_COMMENT, {{"comment", "c"}});
    send(P::MODEL_GET_MOVE_PREMIUM_TWO_SHOT);
    EXPECT_FALSE(open("Pub_OnlineCommentDialog"));
    EXPECT_FALSE(open("Pub_CamSettingPopup"));
    EXPECT_TRUE(open("Pub_ProfileDialog"));
    EXPECT_TRUE(open("Pub_AdminAlertDialog"));
    // Of the names listened to, only the balloon's closing is announced. The fixture's log doesn't
    // cover the online comment's own close notification.
    EXPECT_EQ(log->sent, QStringList{P::VIEW_CLICK_CLOSE_CAMERA_SETTING});
}

TEST_F(PubRulesTest, SessionEventsCloseTheirPopupsQuietly) {
    struct Case {
        QString opener, kind, closer;
    };
    // The online comment has three closers: failure, success and its own close. Each gets a case,
    // so that losing one route shows up by name in the failure text.
    for (const Case& c : {Case{P::VIEW_CLICK_ONLINE_COMMENT, "Pub_OnlineCommentDialog", P::MODEL_FAILED_REQUEST_ONLINE_COMMENT},
                          Case{P::VIEW_CLICK_ONLINE_COMMENT, "Pub_OnlineCommentDialog", P::MODEL_SUCCESS_REQUEST_ONLINE_COMMENT},
                          Case{P::VIEW_CLICK_ONLINE_COMMENT, "Pub_OnlineCommentDialog", P::VIEW_CLICK_CLOSE_ONLINE_COMMENT},
                          Case{P::VIEW_SHOW_SOUND_DEVICE_SETTING, "Pub_SoundDeviceSettingPopup", P::MODEL_GET_START_WAIT},
                          Case{P::VIEW_SHOW_SOUND_DEVICE_SETTING, "Pub_SoundDeviceSettingPopup", P::VIEW_CLOSE_SOUND_DEVICE_SETTING},
                          Case{P::CONTROLLER_SHOW_CHAT_START, "Pub_ChatStartDialog", P::VIEW_CLOSE_CHAT_START}}) {
        send(c.opener);
        ASSERT_TRUE(open(c.kind));
        send(c.closer);
        EXPECT_FALSE(open(c.kind)) << c.closer.toStdString();
        // The same event can arrive when its popup is already gone. It must neither fail nor send
        // anything, which the check after the loop confirms for all the cases together.
        send(c.closer);  // nothing open: nothing happens
    }
    EXPECT_TRUE(log->sent.isEmpty());
}

// The nickname comes from another user, so the label has to show markup as typed: "<b>guest</b>"
// stays those twelve characters and isn't rendered in bold.
TEST_F(PubRulesTest, ChatStartShowsTheNicknameAndEndOfSessionClearsEveryKind) {
    send(P::CONTROLLER_SHOW_CHAT_START, {{"nickname", "<b>guest</b>"}});
    auto* name = open("Pub_ChatStartDialog")->findChild<QLabel*>("handle_name");
    EXPECT_EQ(name->text(), "<b>guest</b>");
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    send(P::VIEW_CLICK_PROFILE);
    send(P::VIEW_CLICK_ONLINE_COMMENT);
    send(P::MODEL_GET_ADMIN_ALERT_COMMENT, {{"comment", "c"}});
    send(P::CONTROLLER_SHOW_CONFIRM_EXIT, {{"chat_mode", 4}, {"stat", 2}});
    send(P::VIEW_SHOW_END_VIEW);
    EXPECT_EQ(openCount(), 0);
    // The profile allows one instance at a time. If the end of the session had left the old one
    // registered, this request would be refused and VIEW_IGNORE_SHOW_PROFILE would be in the log.
    send(P::VIEW_CLICK_PROFILE);
    EXPECT_TRUE(open("Pub_ProfileDialog"));
    EXPECT_TRUE(log->sent.isEmpty());
}

// Fixture for the Aud table, with a shorter list of replies to record.
class AudRulesTest : public PopupFixture<WithStandIns<Aud_DialogNavigatorMediator>> {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        listen({A::VIEW_CLICK_CLOSE_CAMERA_SETTING, A::VIEW_IGNORE_SHOW_VIDEO_SETTING, A::VIEW_IGNORE_SHOW_PROFILE});
    }
};

TEST_F(AudRulesTest, CameraBalloonTakesItsSizeAndPartsFromTheChatMode) {
    struct Case {
        int chatMode;
        QSize size;  // layout units
        bool partsShown;
    };
    // Mode 6 gives the low balloon without the camera list. Modes 4, 5 and 0 give the full height
    // of 465 units with the list shown.
    for (const Case& c : {Case{6, {366, 130}, false}, Case{4, {366, 465}, true}, Case{5, {366, 465}, true},
                          Case{0, {366, 465}, true}}) {
        send(A::VIEW_SHOW_CAMERA_SETTING_POPUP, {{"chat_mode", c.chatMode}});
        room::RoomPopup* balloon = open("Aud_CamSettingPopup");
        ASSERT_TRUE(balloon);
        EXPECT_EQ(balloon->size(), ui::Scale::size(c.size.width(), c.size.height())) << c.chatMode;
        // isVisibleTo asks whether the part is hidden within the balloon, whatever the state of
        // the windows around it.
        EXPECT_EQ(balloon->findChild<QWidget*>("cam_list")->isVisibleTo(balloon), c.partsShown);
        EXPECT_EQ(balloon->data().value("chat_mode").toInt(), c.chatMode);
        // The second request toggles the balloon shut and sends one close notification. Four cases
        // therefore leave four entries in the log.
        send(A::VIEW_SHOW_CAMERA_SETTING_POPUP, {{"chat_mode", c.chatMode}});
        EXPECT_FALSE(open("Aud_CamSettingPopup"));
    }
    EXPECT_EQ(log->sent.size(), 4);
}

// A second click on the present button neither closes the popup nor adds another. An acceptance
// that arrives with no popup open is ignored.
TEST_F(AudRulesTest, PresentPopupClosesOnTheServersAcceptanceOnly) {
    send(A::VIEW_CLICK_PRESENT);
    room::RoomPopup* present = open("Aud_PresentDialog");
    ASSERT_TRUE(present);
    EXPECT_EQ(present->height(), ui::Scale::px(322));
    send(A::VIEW_CLICK_PRESENT);
    EXPECT_EQ(openCount(), 1);
    send(A::MODEL_SUCCESS_REQUEST_SEND_PRESENT);
    EXPECT_EQ(openCount(), 0);
    send(A::MODEL_SUCCESS_REQUEST_SEND_PRESENT);
    EXPECT_TRUE(log->sent.isEmpty());
}

TEST_F(AudRulesTest, VideoSettingRefusedWhileBalloonOpenAndBalloonIgnoredWhileVideoSettingOpen) {
    send(A::VIEW_SHOW_CAMERA_SETTING_POPUP, {{"chat_mode", 4}});
    send(A::VIEW_SHOW_VIDEO_SETTING);
    EXPECT_EQ(log->sent, QStringList{A::VIEW_IGNORE_SHOW_VIDEO_SETTING});
    // Closes the balloon, so that the opposite order can be tried from a clean state.
    send(A::VIEW_SHOW_END_VIEW);
    send(A::VIEW_SHOW_VIDEO_SETTING);
    send(A::VIEW_SHOW_CAMERA_SETTING_POPUP, {{"chat_mode", 4}});
    EXPECT_FALSE(open("Aud_CamSettingPopup"));
    // The first click opens the profile and the second is refused. Only the last entry is
    // compared, because the log still holds the earlier video setting refusal.
    send(A::VIEW_CLICK_PROFILE);
    send(A::VIEW_CLICK_PROFILE);
    EXPECT_EQ(log->sent.last(), A::VIEW_IGNORE_SHOW_PROFILE);
}

}  // namespace
