#include "PubSessionTest.h"

#ifdef PELIVO_DEVSERVER

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/popup/Pub_OnlineCommentDialog.h"
#include "pub/view/mediator/Pub_DialogNavigatorMediator.h"

namespace {

using C = Pub_AppConst;

class OnlineCommentTest : public PubSessionTest {};

// Typed with a character the filter rejects and the room's NG word: the room server gets
// the comment with "?" and "***" in their place, in the online comment's colour.
TEST_F(OnlineCommentTest, CommentReachesTheRoomServerFilteredAndMasked) {
    prepare();
    startWaiting(C::PUBLISHER_MEET_OFF);
    core->sendNotification(C::VIEW_CLICK_ONLINE_COMMENT);
    auto popups = core->retrieveMediator<Pub_DialogNavigatorMediator>(Pub_DialogNavigatorMediator::NAME);
    auto* popup = qobject_cast<Pub_OnlineCommentDialog*>(popups->openPopup("Pub_OnlineCommentDialog"));
    ASSERT_TRUE(popup);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isCreated(); }, 5000));
    QInputMethodEvent commit;
    commit.setCommitString(u"こんにちは①NGワードです"_qs);
    QCoreApplication::sendEvent(popup->comment(), &commit);
    QTest::mouseClick(popup->findChild<QWidget*>("send_btn"), Qt::LeftButton);

    ASSERT_TRUE(waitForRoomCall("requestOnlineComment"));
    const QJsonObject record = firstRecord("requestOnlineComment");
    EXPECT_EQ(record["comment"].toString(), u"こんにちは?***です"_qs);
    EXPECT_EQ(record["font_color"].toString(), "0xCC0066");
    // The server's answer closes the popup.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popups->openPopup("Pub_OnlineCommentDialog"); }, 5000));
}

}  // namespace

#endif
