/*
 * Drives two popups of a joined room, the performer's profile card and the present popup, through
 * the notifications their buttons would send. Web replies and room answers are scripted before the
 * step that asks for them, and the tests then look at the widgets, at the requests the service
 * received and at the journal. Because replies arrive through the event loop, a check that depends
 * on one waits for a visible effect first.
 */
#include "AudienceSessionFixture.h"

#ifdef PELIVO_DEVSERVER

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/popup/Aud_PresentDialog.h"
#include "aud/view/component/popup/Aud_ProfileDialog.h"
#include "aud/view/component/subview/Aud_DataButton.h"
#include "aud/view/mediator/Aud_DialogNavigatorMediator.h"
#include "mvc/Facade.h"
#include "support/ScreenShot.h"

namespace {

using A = Aud_AppConst;

// The viewer's profile card and present popup in a session against the stand-in.
class AudiencePopupTest : public AudienceSessionFixture {
protected:
    // Asks for a popup as its button would; the room's popup navigator opens it.
    template <class Popup>
    Popup* open(const QString& notification) {
        // The notification goes first, then the navigator is asked for the popup by its class
        // name. A popup of another type casts to null, which fails the expectation before
        // isCreated is called on it. The check is an EXPECT because a fatal assertion cannot be
        // used in a function that returns a value, so a failed open still returns to the test.
        core->sendNotification(notification);
        auto popups = core->retrieveMediator<Aud_DialogNavigatorMediator>(
            Aud_DialogNavigatorMediator::NAME);
        auto* popup = qobject_cast<Popup*>(
            popups->openPopup(QString::fromLatin1(Popup::staticMetaObject.className())));
        EXPECT_TRUE(popup && QTest::qWaitFor([&] { return popup->isCreated(); }, kWaitMs));
        return popup;
    }
};

// The card asks the web half for the performer's profile and loads the picture the reply
// names, from the address decoded once more.
TEST_F(AudiencePopupTest, ProfileCardShowsThePerformerAndThePictureServedByTheStandIn) {
    join();
    auto* card = open<Aud_ProfileDialog>(A::VIEW_CLICK_PROFILE);
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->picture()->isVisible(); }, kWaitMs));
    EXPECT_EQ(card->title(), u"みさき (24歳)"_qs);
    EXPECT_EQ(card->value("tall"), "158");
    EXPECT_EQ(requestsTo("/sp/audience/app/chat/php/get_publisher_info.php").size(), 1);
    EXPECT_EQ(requestsTo("/sp/img/profile.png").size(), 1);
    EXPECT_FALSE(card->picture()->pixmap().isNull());
    // Lets the event loop handle pending work such as repaints before the card is saved as an
    // image.
    QTest::qWait(50);
    ScreenShot::save(card, QStringLiteral("aud_profile_dialog_picture"));
}

// A picture address that is not a web address is never fetched; the card shows without one.
TEST_F(AudiencePopupTest, ProfilePictureOutsideTheWebIsNotFetched) {
    ASSERT_TRUE(dev.script("/sp/audience/app/chat/php/get_publisher_info.php", "success",
                           {{"img_url", "file%3A%2F%2F%2Fetc%2Fpasswd"}}));
    join();
    auto* card = open<Aud_ProfileDialog>(A::VIEW_CLICK_PROFILE);
    QSignalSpy settled(card, &Aud_ProfileDialog::pictureSettled);
    ASSERT_TRUE(settled.wait(kWaitMs));
    // A picture still loading would be hidden too, so this says something only once pictureSettled
    // has come.
    EXPECT_FALSE(card->picture()->isVisible());
    EXPECT_EQ(card->title(), u"みさき (24歳)"_qs);
}

TEST_F(AudiencePopupTest, PresentRefusedForTooFewPointsShowsTheNotice) {
    join();
    // Both presents cost more than the 50 points held, yet they stay on offer: the refusal has to
    // come from the server. The two entries fill buttons 0 and 1 (100pt and 300pt), and button 2
    // has no entry and stays disabled.
    push("getPointInfo",
         {{"point", 50},
          {"present_charge_point",
           QVariantList{QVariantMap{{"present_point", 100}, {"present_name", "present_a"}},
                        QVariantMap{{"present_point", 300}, {"present_name", "present_b"}}}}});
    ASSERT_TRUE(waitForHeard(A::MODEL_GET_POINT_INFO));
    ASSERT_TRUE(dev.roomControl("script", {{"call", "requestSendPresent"},
                                           {"mode", "failed"},
                                           {"fields", QJsonObject{{"reason", "7"}}}}));
    auto* popup = open<Aud_PresentDialog>(A::VIEW_CLICK_PRESENT);
    ASSERT_EQ(popup->buttons()[1]->text(), "300pt");
    EXPECT_FALSE(popup->buttons()[2]->isEnabled());
    QTest::mouseClick(popup->buttons()[1], Qt::LeftButton);
    // After a click the other present is locked as well, until the answer comes. The refusal below
    // shows the notice and unlocks it again.
    EXPECT_FALSE(popup->buttons()[0]->isEnabled());
    const QList<QJsonObject> presents = callsOf("requestSendPresent");
    ASSERT_EQ(presents.size(), 1);
    EXPECT_EQ(presents[0]["point"].toString(), "present_b");
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->shortageNotice()->isVisible(); }, kWaitMs));
    EXPECT_TRUE(popup->buttons()[0]->isEnabled());
    EXPECT_EQ(journal->count(A::VIEW_SHOW_END_VIEW), 0);
}

// Opened before the server's point info, the popup offers nothing; the info fills it.
TEST_F(AudiencePopupTest, PresentPopupOpenedBeforeThePointInfoFillsWhenItArrives) {
    join();
    auto* popup = open<Aud_PresentDialog>(A::VIEW_CLICK_PRESENT);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->buttons()[0]->isEnabled());
    push("getPointInfo",
         {{"point", 500},
          {"present_charge_point",
           QVariantList{QVariantMap{{"present_point", 100}, {"present_name", "present_a"}}}}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->buttons()[0]->isEnabled(); }, kWaitMs));
    EXPECT_EQ(popup->buttons()[0]->text(), "100pt");
    EXPECT_FALSE(popup->buttons()[1]->isEnabled());
    QTest::mouseClick(popup->buttons()[0], Qt::LeftButton);
    // Guards the index below, since callsOf can return an empty list when its wait runs out.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return callsOf("requestSendPresent").size() == 1; }, kWaitMs));
    EXPECT_EQ(callsOf("requestSendPresent")[0]["point"].toString(), "present_a");
}

}  // namespace

#endif
