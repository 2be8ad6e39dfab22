/*
 * Checks the present popup from the catalogue it is given to the answer for a present that was
 * sent. Two parameterized groups test the catalogue helper alone: which offers it makes from a
 * list and which refusals mean a shortage of points. The popup tests then work through the Aud
 * core, where the recorder also plays the server's part by answering the popup's catalogue
 * request. A press moves the popup into a pending state, which a refusal ends by enabling the
 * buttons again and an acceptance ends by closing the popup.
 */
#include <QLabel>

#include "PopupFixture.h"
#include "aud/Aud_ApplicationFacade.h"
#include "aud/constant/Aud_AppConst.h"
#include "aud/util/Aud_PresentCatalogue.h"
#include "aud/view/component/popup/Aud_PresentDialog.h"
#include "aud/view/component/subview/Aud_DataButton.h"
#include "platform/ui/Scale.h"

using A = Aud_AppConst;

namespace {

QVariantMap entry(int point, const QString& name) {
    return {{"present_point", point}, {"present_name", name}};
}

// Prices rise by 200 from 100, so catalogue(3) holds 100, 300 and 500 under the names present_0 to
// present_2. Each entry differs in both price and name, which lets a test tell from either one
// which entry a button got.
QVariantList catalogue(int entries) {
    QVariantList list;
    for (int i = 0; i < entries; ++i) {
        list.append(entry(100 + 200 * i, QStringLiteral("present_%1").arg(i)));
    }
    return list;
}

struct CatalogueCase {
    const char* label;
    QVariant list;
    QStringList labels;  // of the offered buttons, in order
    QStringList names;
};

void PrintTo(const CatalogueCase& c, std::ostream* os) { *os << c.label; }

class PresentCatalogueTest : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(PresentCatalogueTest, OffersInListOrderUpToThreeButtons) {
    QStringList labels, names;
    for (const auto& offer : Aud_PresentCatalogue::offers(GetParam().list)) {
        labels << offer.label;
        names << offer.presentName;
    }
    EXPECT_EQ(labels, GetParam().labels);
    EXPECT_EQ(names, GetParam().names);
}

// The label is the price followed by "pt", whether the price came as a number or as text. Entries
// after the third are dropped, and a value that is missing or is no list gives no offers.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, PresentCatalogueTest,
    ::testing::Values(
        CatalogueCase{"three", catalogue(3), {"100pt", "300pt", "500pt"},
                      {"present_0", "present_1", "present_2"}},
        CatalogueCase{"five: the first three", catalogue(5), {"100pt", "300pt", "500pt"},
                      {"present_0", "present_1", "present_2"}},
        CatalogueCase{"one", catalogue(1), {"100pt"}, {"present_0"}},
        CatalogueCase{"price as text", QVariantList{QVariantMap{{"present_point", "50"}, {"present_name", "x"}}},
                      {"50pt"}, {"x"}},
        CatalogueCase{"not yet received", QVariant(), {}, {}},
        CatalogueCase{"not a list", QVariant("100"), {}, {}}));

struct RefusalCase {
    const char* label;
    QVariant reason;
    bool shortage;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.label; }

class PresentRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PresentRefusalTest, ShortageIsReasonSevenAsNumberOrText) {
    // The key is added only for a valid reason, so the "no reason" row tests a refusal that
    // carries just its result.
    QVariantMap refusal{{"result", 0}};
    if (GetParam().reason.isValid()) refusal.insert("reason", GetParam().reason);
    EXPECT_EQ(Aud_PresentCatalogue::isShortage(refusal), GetParam().shortage);
}

// The whole value has to equal 7: "17" contains the digit but is another reason, and a word that
// is no number does not match.
INSTANTIATE_TEST_SUITE_P(
    Reasons, PresentRefusalTest,
    ::testing::Values(RefusalCase{"number 7", 7, true}, RefusalCase{"text 7", "7", true},
                      RefusalCase{"real 7", 7.0, true}, RefusalCase{"other reason", 1, false},
                      RefusalCase{"text of another", "17", false},
                      RefusalCase{"no reason", QVariant(), false},
                      RefusalCase{"not a number", "seven", false}));

class PresentDialogTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        heard = listen(core(), {A::VIEW_GET_PRESENT_INFO, A::VIEW_CLICK_PRESENT_POINT});
    }
    static Aud_ApplicationFacade* core() { return Aud_ApplicationFacade::getInstance(); }
    // Opens the popup as the present button would, the catalogue answering its request.
    Aud_PresentDialog* openWith(const QVariant& list) {
        // The recorder answers from inside the request's own delivery, so the reply must be in
        // place before the popup opens and asks. A later call for the same request replaces the
        // earlier reply.
        heard->reply(A::VIEW_GET_PRESENT_INFO, A::CONTROLLER_SUCCESS_GET_PRESENT_INFO,
                     {{"present_charge_point", list}});
        return open<Aud_PresentDialog>(core(), A::VIEW_CLICK_PRESENT);
    }
    // The flags follow the order of the buttons, so one comparison covers the state of all of
    // them.
    static QList<bool> enabled(Aud_PresentDialog* popup) {
        QList<bool> flags;
        for (Aud_DataButton* button : popup->buttons()) flags << button->isEnabled();
        return flags;
    }
    std::shared_ptr<HeardNames> heard;
};

TEST_F(PresentDialogTest, ButtonsWithoutAnEntryAreDisabled) {
    Aud_PresentDialog* popup = openWith(catalogue(2));
    EXPECT_EQ(heard->count(A::VIEW_GET_PRESENT_INFO), 1);
    EXPECT_EQ(popup->buttons()[0]->text(), "100pt");
    EXPECT_EQ(popup->buttons()[1]->text(), "300pt");
    EXPECT_EQ(enabled(popup), (QList<bool>{true, true, false}));
    // A disabled button takes no click, so no present without a catalogue entry can be requested.
    QTest::mouseClick(popup->buttons()[2], Qt::LeftButton);
    EXPECT_EQ(heard->count(A::VIEW_CLICK_PRESENT_POINT), 0);
}

TEST_F(PresentDialogTest, OnePressDisablesAllUntilTheRefusal) {
    Aud_PresentDialog* popup = openWith(catalogue(3));
    EXPECT_EQ(popup->width(), navigator.activeView()->width());
    EXPECT_EQ(popup->height(), ui::Scale::px(322));
    EXPECT_EQ(placeOf(popup), QPoint(0, ui::Scale::px(80)));
    screenshot(popup, "aud_present_dialog");
    QTest::mouseClick(popup->buttons()[1], Qt::LeftButton);
    ASSERT_EQ(heard->count(A::VIEW_CLICK_PRESENT_POINT), 1);
    // The request's "point" carries the name of the present and not its price: the second button,
    // labelled 300pt, sends present_1.
    EXPECT_EQ(heard->heard().back().body, (QVariantMap{{"point", "present_1"}}));
    EXPECT_EQ(enabled(popup), (QList<bool>{false, false, false}));
    // The first present is still unanswered, so a press on another button must not send a second
    // one.
    QTest::mouseClick(popup->buttons()[0], Qt::LeftButton);
    EXPECT_EQ(heard->count(A::VIEW_CLICK_PRESENT_POINT), 1);
    screenshot(popup, "aud_present_dialog_pending");

    // Any refusal ends the pending state, but a reason other than 7 does not bring up the shortage
    // notice.
    core()->sendNotification(A::MODEL_FAILED_REQUEST_SEND_PRESENT, {{"result", 0}, {"reason", 3}});
    EXPECT_EQ(enabled(popup), (QList<bool>{true, true, true}));
    EXPECT_FALSE(popup->shortageNotice()->isVisible());

    core()->sendNotification(A::MODEL_FAILED_REQUEST_SEND_PRESENT, {{"result", 0}, {"reason", "7"}});
    EXPECT_TRUE(popup->shortageNotice()->isVisible());
    // Once shown, the notice stays through a later refusal for another reason.
    core()->sendNotification(A::MODEL_FAILED_REQUEST_SEND_PRESENT, {{"result", 0}, {"reason", 1}});
    EXPECT_TRUE(popup->shortageNotice()->isVisible());
    screenshot(popup, "aud_present_dialog_shortage");
}

TEST_F(PresentDialogTest, CatalogueNotYetReceivedOffersNothing) {
    // An empty list still counts as an answer: the buttons show a dash in place of a price and
    // stay disabled.
    Aud_PresentDialog* popup = openWith(QVariantList());
    EXPECT_EQ(enabled(popup), (QList<bool>{false, false, false}));
    EXPECT_EQ(popup->buttons()[0]->text(), u"—"_qs);
}

// The point info may arrive after the popup opened: each update of the own record relabels
// the buttons, and one that comes while a present is pending leaves them all disabled.
TEST_F(PresentDialogTest, CatalogueArrivingLaterFillsTheOpenPopup) {
    Aud_PresentDialog* popup = openWith(QVariantList());
    ASSERT_EQ(enabled(popup), (QList<bool>{false, false, false}));

    // The new reply has to be set before the update is sent, because the popup asks for the
    // catalogue again while it handles that update.
    heard->reply(A::VIEW_GET_PRESENT_INFO, A::CONTROLLER_SUCCESS_GET_PRESENT_INFO,
                 {{"present_charge_point", catalogue(2)}});
    core()->sendNotification(A::VIEW_UPDATE_MY_CLIENT);
    EXPECT_EQ(popup->buttons()[1]->text(), "300pt");
    EXPECT_EQ(enabled(popup), (QList<bool>{true, true, false}));

    QTest::mouseClick(popup->buttons()[0], Qt::LeftButton);
    // The third entry arrives while a present is pending. Its label appears at once, but the
    // button stays disabled with the others.
    heard->reply(A::VIEW_GET_PRESENT_INFO, A::CONTROLLER_SUCCESS_GET_PRESENT_INFO,
                 {{"present_charge_point", catalogue(3)}});
    core()->sendNotification(A::VIEW_UPDATE_MY_CLIENT);
    EXPECT_EQ(popup->buttons()[2]->text(), "500pt");
    EXPECT_EQ(enabled(popup), (QList<bool>{false, false, false}));
    // The refusal enables the buttons by the newest catalogue, so the third one, which had no
    // entry at the time of the press, is now enabled too.
    core()->sendNotification(A::MODEL_FAILED_REQUEST_SEND_PRESENT, {{"result", 0}, {"reason", 3}});
    EXPECT_EQ(enabled(popup), (QList<bool>{true, true, true}));
}

// The server's acceptance closes the popup; a refusal that comes after changes nothing, and
// the next popup starts afresh.
TEST_F(PresentDialogTest, AcceptedPresentClosesAndALateRefusalChangesNothing) {
    Aud_PresentDialog* popup = openWith(catalogue(3));
    QTest::mouseClick(popup->buttons()[0], Qt::LeftButton);
    core()->sendNotification(A::MODEL_SUCCESS_REQUEST_SEND_PRESENT);
    EXPECT_FALSE(audPopups->openPopup("Aud_PresentDialog"));
    // Runs the deferred deletion of the closed popup, so the refusal below arrives when that popup
    // is gone. The old pointer must not be used from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    core()->sendNotification(A::MODEL_FAILED_REQUEST_SEND_PRESENT, {{"result", 0}, {"reason", 7}});
    // The late refusal carried reason 7, so a shortage remembered outside the popup would show up
    // here as a visible notice.
    Aud_PresentDialog* fresh = openWith(catalogue(3));
    EXPECT_EQ(enabled(fresh), (QList<bool>{true, true, true}));
    EXPECT_FALSE(fresh->shortageNotice()->isVisible());
}

}  // namespace
