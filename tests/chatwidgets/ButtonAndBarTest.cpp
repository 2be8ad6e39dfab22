#include <QTest>

#include "WidgetFixture.h"
#include "aud/Aud_ApplicationFacade.h"
#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_CloseChatButton.h"
#include "aud/view/component/Aud_IconMenuGroup.h"
#include "aud/view/component/Aud_PresentButton.h"
#include "aud/view/component/Aud_ProfileButton.h"
#include "aud/view/component/Aud_TextChatButton.h"
#include "aud/view/component/Aud_TwoShotHeaderGroup.h"
#include "aud/view/component/Aud_VideoSettingButton.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_CloseChatButton.h"
#include "pub/view/component/Pub_ExplanePreviewModeButton.h"
#include "pub/view/component/Pub_IconMenuGroup.h"
#include "pub/view/component/Pub_OnlineCommentButton.h"
#include "pub/view/component/Pub_PrepareHeaderGroup.h"
#include "pub/view/component/Pub_ProfileButton.h"
#include "pub/view/component/Pub_StartRendezvousButton.h"
#include "pub/view/component/Pub_StartWaitButton.h"
#include "pub/view/component/Pub_StartWaitGroup.h"
#include "pub/view/component/Pub_TextChatButton.h"
#include "pub/view/component/Pub_VideoSettingButton.h"

using P = Pub_AppConst;
using A = Aud_AppConst;

namespace {

void tap(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

}  // namespace

template <class Core, class AppConst>
class ButtonFixture : public WidgetFixture<Core, AppConst> {
public:
    // A button as its bar shows it.
    template <class B>
    B* shown() {
        auto* bar = new QWidget();
        bar->resize(400, 120);
        B* button = new B(bar);
        shared::WidgetLife::initializeTree(bar);
        this->made.push_back(bar);
        bar->show();
        QCoreApplication::processEvents();
        this->journal.clear();
        return button;
    }
    // Taps the button and gives back what was sent.
    QStringList tapped(QWidget* button) {
        QCoreApplication::processEvents();
        this->journal.clear();
        tap(button);
        return this->journal.names();
    }
};
using PubButtonTest = ButtonFixture<Pub_ApplicationFacade, Pub_AppConst>;
using AudButtonTest = ButtonFixture<Aud_ApplicationFacade, Aud_AppConst>;

// The push buttons that only report their tap: each tap sends the button's notice, and the
// button never hides, so repeated taps send repeated notices.
TEST_F(PubButtonTest, PlainButtonsSendTheirNoticeOnEveryTap) {
    const std::vector<std::pair<QWidget*, QString>> buttons{
        {shown<Pub_CloseChatButton>(), P::VIEW_CLICK_EXIT},
        {shown<Pub_StartWaitButton>(), P::VIEW_CLICK_START_WAIT},
        {shown<Pub_StartRendezvousButton>(), P::VIEW_CLICK_START_RENDEZVOUS},
        {shown<Pub_OnlineCommentButton>(), P::VIEW_CLICK_ONLINE_COMMENT},
    };
    for (const auto& [button, notice] : buttons) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(tapped(button), QStringList{notice});
        EXPECT_EQ(tapped(button), QStringList{notice});
        EXPECT_TRUE(button->isVisible());
    }
}

TEST_F(AudButtonTest, PlainButtonsSendTheirNoticeOnEveryTap) {
    auto* close = shown<Aud_CloseChatButton>();
    auto* present = shown<Aud_PresentButton>();
    EXPECT_EQ(tapped(close), QStringList{A::VIEW_CLICK_EXIT});
    EXPECT_EQ(tapped(present), QStringList{A::VIEW_CLICK_PRESENT});
    EXPECT_EQ(tapped(present), QStringList{A::VIEW_CLICK_PRESENT});
    EXPECT_TRUE(present->isVisible());
}

// The refusal comes while the tap's notice is delivered: the button hid first, so the refusal
// shows it again before the tap's handling ends.
TEST_F(PubButtonTest, VideoSettingHidesWhileItsPopupIsOpenAndComesBackOnARefusal) {
    auto* button = shown<Pub_VideoSettingButton>();
    EXPECT_EQ(tapped(button), QStringList{P::VIEW_CLICK_VIDEO_SETTING});
    EXPECT_TRUE(button->isHidden());
    EXPECT_TRUE(button->sizePolicy().retainSizeWhenHidden());
    send(P::VIEW_CLICK_CLOSE_VIDEO_SETTING);
    EXPECT_TRUE(button->isVisible());
    journal.answer(P::VIEW_CLICK_VIDEO_SETTING, P::VIEW_IGNORE_SHOW_VIDEO_SETTING);
    tapped(button);
    EXPECT_TRUE(button->isVisible());
}

// The navigator hears the profile tap first: its refusal shows the button, and the button's own
// hearing of the tap hides it after that, so it stays hidden while the open popup stays.
TEST_F(AudButtonTest, ProfileHidesOnItsOwnNoticeAfterTheNavigatorHasAnswered) {
    auto* button = shown<Aud_ProfileButton>();
    EXPECT_EQ(tapped(button), QStringList{A::VIEW_CLICK_PROFILE});
    EXPECT_TRUE(button->isHidden());
    send(A::VIEW_CLICK_CLOSE_PROFILE);
    EXPECT_TRUE(button->isVisible());
    journal.answer(A::VIEW_CLICK_PROFILE, A::VIEW_IGNORE_SHOW_PROFILE);
    tapped(button);
    EXPECT_TRUE(button->isHidden());
    send(A::VIEW_CLICK_CLOSE_PROFILE);
    EXPECT_TRUE(button->isVisible());
}

// Before preparation the help button shows disabled (its picture at half opacity) and a tap
// sends nothing; preparation mode makes it usable.
TEST_F(PubButtonTest, HelpHidesWhileAnExplanationIsOpen) {
    auto* help = shown<Pub_ExplanePreviewModeButton>();
    auto* profile = shown<Pub_ProfileButton>();
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isEnabled());
    EXPECT_EQ(help->skin().alpha(), room::CustomImageSkin::DISABLED_ALPHA);
    EXPECT_TRUE(tapped(help).isEmpty());
    send(P::VIEW_SET_PREPARE_MODE);
    EXPECT_TRUE(help->isEnabled());
    EXPECT_EQ(help->skin().alpha(), 1.0);
    send(P::VIEW_SHOW_EXPLANE_PREPARE_MODE);
    EXPECT_TRUE(help->isHidden());
    send(P::VIEW_CLICK_CLOSE_EXPLANE_PREPARE_MODE);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(tapped(help), QStringList{P::VIEW_CLICK_EXPLANE_PREPARE_MODE});
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(profile->isVisible());
}

// Peep mode hides the viewer's video-setting button for the rest of the screen's life; only a
// close or refusal of its popup shows it again.
TEST_F(AudButtonTest, PeepModeHidesTheVideoSettingButton) {
    auto* button = shown<Aud_VideoSettingButton>();
    send(A::VIEW_SET_TWO_SHOT_MODE);
    EXPECT_TRUE(button->isVisible());
    send(A::VIEW_SET_PEEP_MODE);
    EXPECT_TRUE(button->isHidden());
    send(A::MODEL_GET_MY_MOVE_TWO_SHOT, {{"room_user_hash", "me"}});
    EXPECT_TRUE(button->isHidden());
    send(A::VIEW_IGNORE_SHOW_VIDEO_SETTING);
    EXPECT_TRUE(button->isVisible());
}

// A button that has left raises nothing, and its mediator is gone.
TEST_F(PubButtonTest, AButtonThatLeftSendsNothing) {
    auto* button = shown<Pub_CloseChatButton>();
    ASSERT_TRUE(core->hasMediator("Pub_CloseChatButtonMediator"));
    shared::WidgetLife::leaveTree(button);
    EXPECT_FALSE(core->hasMediator("Pub_CloseChatButtonMediator"));
    EXPECT_TRUE(tapped(button).isEmpty());
}

// The toggle: disabled until the room moves into a chat; then each tap reports its new state.
TEST_F(PubButtonTest, TheTextChatToggleReportsItsNewState) {
    auto* toggle = shown<Pub_TextChatButton>();
    EXPECT_FALSE(toggle->isEnabled());
    EXPECT_TRUE(tapped(toggle).isEmpty());
    send(P::MODEL_GET_MOVE_PREMIUM_TWO_SHOT, {{"room_user_hash", "a1"}});
    ASSERT_TRUE(toggle->isEnabled());
    tapped(toggle);
    ASSERT_EQ(journal.entries().size(), 1u);
    EXPECT_EQ(journal.entries()[0].name, P::VIEW_CLICK_CHAT_RECORD);
    EXPECT_EQ(journal.entries()[0].body.value("is_on"), true);
    tapped(toggle);
    EXPECT_EQ(journal.entries()[0].body.value("is_on"), false);
    EXPECT_EQ(toggle->shownSource(), toggle->sourceUp());
}

TEST_F(AudButtonTest, TheViewersToggleWakesOnItsOwnMoves) {
    auto* toggle = shown<Aud_TextChatButton>();
    send(A::MODEL_GET_MOVE_TWO_SHOT, {{"room_user_hash", "other"}});
    EXPECT_FALSE(toggle->isEnabled());
    send(A::MODEL_GET_MOVE_PEEP, {{"room_user_hash", "me"}});
    EXPECT_TRUE(toggle->isEnabled());
}

// The publisher's bars through preparation and the start of waiting.
TEST_F(PubButtonTest, BarsFollowPreparationAndWaiting) {
    auto* icons = make<Pub_IconMenuGroup>(QSize(540, 96));
    auto* wait = make<Pub_StartWaitGroup>(QSize(540, 90));
    QPointer<Pub_PrepareHeaderGroup> header = make<Pub_PrepareHeaderGroup>(QSize(540, 66));
    EXPECT_TRUE(icons->isHidden());
    EXPECT_TRUE(wait->isHidden());
    send(P::VIEW_SET_PREPARE_MODE);
    EXPECT_FALSE(icons->isHidden());
    EXPECT_FALSE(wait->isHidden());
    EXPECT_FALSE(header->isHidden());
    send(P::MODEL_GET_START_WAIT, {{"result", 1}});
    EXPECT_FALSE(icons->isHidden());
    EXPECT_TRUE(wait->isHidden());
    EXPECT_FALSE(wait->sizePolicy().retainSizeWhenHidden());
    EXPECT_FALSE(core->hasMediator("Pub_PrepareHeaderGroupMediator"));
    EXPECT_FALSE(core->hasMediator("Pub_VideoSettingButtonMediator"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(header.isNull());
}

TEST_F(AudButtonTest, TheViewersBarsShowWithEitherMode) {
    for (const QString& mode : {A::VIEW_SET_TWO_SHOT_MODE, A::VIEW_SET_PEEP_MODE}) {
        auto* icons = make<Aud_IconMenuGroup>(QSize(540, 96));
        auto* header = make<Aud_TwoShotHeaderGroup>(QSize(540, 66));
        EXPECT_TRUE(icons->isHidden());
        EXPECT_TRUE(header->isHidden());
        send(mode);
        EXPECT_FALSE(icons->isHidden());
        EXPECT_FALSE(header->isHidden());
        delete icons;
        delete header;
    }
}
