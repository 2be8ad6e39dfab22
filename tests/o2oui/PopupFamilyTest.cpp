/*
 * Drives popup widgets directly, each paired with its mediator on the fixture's core, and checks
 * what a tap sends. A popup is built and shown from a record, one of its buttons is pressed by
 * object name, and the assertions read the notifications that reached the fixture's log. The
 * orchestrator does not open these popups, so a test calls closeDialog itself on a popup that a
 * tap leaves standing.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ScreenFixture.h"
#include "app/constant/AppConst.h"
#include "app/constant/CameraListBody.h"
#include "app/view/component/CameraSelectPopupView.h"
#include "app/view/component/ChatFinishChoicePopupView.h"
#include "app/view/component/ChatFinishConfirmPopupView.h"
#include "app/view/component/ChoicePopupView.h"
#include "app/view/component/ConfirmPopupView.h"
#include "app/view/component/UserReportPopupView.h"
#include "app/view/mediator/CameraSelectPopupMediator.h"
#include "app/view/mediator/ChoicePopupViewMediator.h"
#include "app/view/mediator/ConfirmPopupViewMediator.h"
#include "app/view/mediator/UserReportPopupViewMediator.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/ListView.h"
#include "platform/ui/PillButton.h"
#include "platform/ui/TextArea.h"
#include "support/QtPrinters.h"

using C = AppConst;

namespace {

// The report popup answers under whatever name its record carries in execute_event. The same
// string therefore has to go into the record and into the log filter, or the tests would count no
// answers at all.
const QString ANSWER = QStringLiteral("view_confirm_report_user");

class PopupFamilyTest : public ScreenFixture {
protected:
    // Registers the mediator before setData and show, so the popup is already connected to the
    // core when it receives its record. The window is the popup's parent and owns it; callers must
    // not delete the returned pointer.
    template <class Popup, class Mediator>
    Popup* make(const QVariantMap& record) {
        auto* popup = new Popup(window.get());
        core->registerMediator(std::make_shared<Mediator>(popup));
        popup->setData(record);
        popup->show();
        return popup;
    }
    UserReportPopupView* report() {
        return make<UserReportPopupView, UserReportPopupViewMediator>(
            {{"execute_event", ANSWER}, {"color", 0xC55B7D}, {"width", 540}, {"height", 400}});
    }
    static void click(QWidget* popup, const QString& button) {
        QTest::mouseClick(popup->findChild<QPushButton*>(button), Qt::LeftButton);
    }
    // Returns copies of the bodies in the order they were logged, so size() counts the answers and
    // back() is the latest. It is a snapshot: call it again after another tap.
    std::vector<QVariantMap> answers(const QString& name) const {
        std::vector<QVariantMap> found;
        for (const auto& e : log->entries)
            if (e.name == name) found.push_back(e.body);
        return found;
    }
};

TEST_F(PopupFamilyTest, ReportTextIsLimitedTo300UnitsAndFilteredInPlace) {
    struct Case {
        QString text;
        bool sent;
        QString msg;
    };
    const std::vector<Case> cases{
        {QString(300, u'あ'), true, QString(300, u'あ')},
        {QString(301, u'あ'), false, {}},
        {"", true, ""},
        {QStringLiteral("a\U0001F600b"), true, "a??b"},
    };
    for (const Case& c : cases) {
        UserReportPopupView* popup = report();
        popup->reportComment()->setText(c.text);
        click(popup, "yes_btn");
        const auto sent = answers(ANSWER);
        if (c.sent) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0], (QVariantMap{{"index", 1}, {"msg", c.msg}}));
        } else {
            // A refused text sends nothing and switches the popup to its message state. Closing
            // the message must bring back the input with the text untouched, so the user can
            // shorten it.
            EXPECT_TRUE(sent.empty());
            EXPECT_TRUE(popup->isMessageState());
            EXPECT_EQ(popup->findChild<QLabel*>("comment_limit_over_text")->text(),
                      "300文字まで入力可能です");
            click(popup, "comment_limit_over_close_btn");
            EXPECT_FALSE(popup->isMessageState());
            EXPECT_EQ(popup->reportText(), c.text) << "the typed text is kept";
        }
        // Each case needs a fresh popup and an empty log. Without the clear, an answer from an
        // earlier case would still be counted and the size checks would fail.
        popup->closeDialog();
        settle();
        log->entries.clear();
    }
}

TEST_F(PopupFamilyTest, NoAnswersWithTheFilteredTextWhateverItsLength) {
    UserReportPopupView* popup = report();
    const QString text = QString(301, u'あ') + QStringLiteral("\U0001F600");
    popup->reportComment()->setText(text);
    click(popup, "no_btn");
    ASSERT_EQ(answers(ANSWER).size(), 1u);
    EXPECT_EQ(answers(ANSWER)[0], (QVariantMap{{"index", 0}, {"msg", QString(301, u'あ') + "??"}}));
    popup->closeDialog();
}

TEST_F(PopupFamilyTest, AReportGoesOutOncePerAcceptedTapUntilTheServerRefusesIt) {
    UserReportPopupView* popup = report();
    popup->reportComment()->setText("spam");
    click(popup, "yes_btn");
    // The second yes tap comes before any reply and must be swallowed, so the count stays at one.
    // The no tap below is still accepted and makes it two.
    click(popup, "yes_btn");
    EXPECT_EQ(answers(ANSWER).size(), 1u) << "one report per tap the popup accepts";
    // While the answer is awaited the user may still give up.
    EXPECT_TRUE(popup->noButton()->isEnabled());
    click(popup, "no_btn");
    ASSERT_EQ(answers(ANSWER).size(), 2u);
    EXPECT_EQ(answers(ANSWER).back().value("index"), C::CHOICE_POPUP_NO);
    // The refusal re-arms the popup: it shows the server's message, and once that is closed the
    // yes button works again and gives the third answer.
    send(C::MODEL_FAILED_REQUEST_SEND_REPORT, {{"message", "already reported"}});
    EXPECT_TRUE(popup->isMessageState());
    EXPECT_EQ(popup->findChild<QLabel*>("comment_limit_over_text")->text(), "already reported");
    click(popup, "comment_limit_over_close_btn");
    EXPECT_EQ(popup->reportText(), "spam");
    click(popup, "yes_btn");
    EXPECT_EQ(answers(ANSWER).size(), 3u) << "after a refusal the user may answer again";
    popup->closeDialog();
}

TEST_F(PopupFamilyTest, WithoutAnAnswerNameATapSendsNothing) {
    const size_t before = log->entries.size();
    auto* choice = make<ChoicePopupView, ChoicePopupViewMediator>({{"execute_event", ""}});
    // QPointer turns null when the widget is destroyed, so the check after settle() proves real
    // deletion and not mere hiding. The raw pointer must not be used after that.
    QPointer<QWidget> guard(choice);
    click(choice, "yes_btn");
    settle();
    EXPECT_TRUE(guard.isNull()) << "removed all the same";
    // Unlike the choice popup, the confirm popup stays visible after its tap, so it has to be
    // closed by hand.
    auto* confirm = make<ConfirmPopupView, ConfirmPopupViewMediator>({});
    click(confirm, "yes_btn");
    EXPECT_TRUE(confirm->isVisible());
    EXPECT_EQ(log->entries.size(), before);
    confirm->closeDialog();
}

TEST_F(PopupFamilyTest, TheFinishPopupsTakeFourFifthsOfTheRecordWidth) {
    const QVariantMap record{{"width", 640}, {"color", 0xFFFFFF}};
    ChatFinishChoicePopupView choice;
    choice.setData(record);
    ChatFinishConfirmPopupView confirm;
    confirm.setData(record);
    ChoicePopupView plain;
    plain.setData(record);
    // Four fifths of 640 is 512; the plain choice popup keeps the full 640.
    EXPECT_EQ(choice.width(), 512);
    EXPECT_EQ(confirm.width(), 512);
    EXPECT_EQ(plain.width(), 640);
}

TEST_F(PopupFamilyTest, TheCameraPickerListsCamerasFromZeroAndSendsTheCameraRequests) {
    auto* picker = make<CameraSelectPopupView, CameraSelectPopupMediator>(
        CameraListBody::of({"Front", "Back"}));
    ui::ListView* list = picker->cameraList();
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(list->isVisibleTo(picker));
    EXPECT_EQ(list->dataProvider()[0].toMap(), (QVariantMap{{"buttonName", "カメラ0:Front"}, {"camNumber", 0}}));
    EXPECT_EQ(list->dataProvider()[1].toMap(), (QVariantMap{{"buttonName", "カメラ1:Back"}, {"camNumber", 1}}));
    // Row 1 is the second camera, since numbering starts at zero. The tap logs two notifications,
    // the change request and then the close request, so they are read as the last two entries.
    QTest::mouseClick(list->rendererAt(1)->findChild<QPushButton*>("camera_select_button"), Qt::LeftButton);
    ASSERT_GE(log->entries.size(), 2u);
    const auto n = log->entries.size();
    EXPECT_EQ(log->entries[n - 2].name, C::VIEW_REQUEST_CHANGE_CAMERA);
    EXPECT_EQ(log->entries[n - 2].body, (QVariantMap{{"camNumber", 1}}));
    EXPECT_EQ(log->entries[n - 1].name, C::VIEW_CLOSE_CAMERA_SELECT_VIEW);
    EXPECT_TRUE(picker->isVisible()) << "it stays until the orchestrator closes it";
    // n was taken before this tap, so entries n and n + 1 are the pair it adds: the on/off
    // request, which carries no body, then the close request.
    click(picker, "camera_on_of");
    EXPECT_EQ(log->entries[n].name, C::VIEW_REQUEST_CHANGE_CAMERA_ON_OFF);
    EXPECT_FALSE(log->entries[n].hasBody);
    EXPECT_EQ(log->entries[n + 1].name, C::VIEW_CLOSE_CAMERA_SELECT_VIEW);
    click(picker, "camera_select_menu_close");
    EXPECT_EQ(log->entries.back().name, C::VIEW_CLOSE_CAMERA_SELECT_VIEW);
    picker->closeDialog();

    auto* none = make<CameraSelectPopupView, CameraSelectPopupMediator>(CameraListBody::of({}));
    EXPECT_EQ(none->cameraList()->count(), 0);
    none->closeDialog();
}

}  // namespace
