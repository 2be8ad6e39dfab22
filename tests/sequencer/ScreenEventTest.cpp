#include <QCoreApplication>
#include <QLabel>

#include "SequencerFixture.h"
#include "aud/Aud_ApplicationFacade.h"
#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_ChatView.h"
#include "aud/view/mediator/Aud_ChatViewMediator.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_ChatView.h"
#include "pub/view/component/Pub_HandleNameView.h"
#include "pub/view/component/Pub_PrepareHeaderGroup.h"
#include "pub/view/component/Pub_TwoShotHeaderGroup.h"
#include "pub/view/component/Pub_WaitHeaderGroup.h"
#include "pub/view/mediator/Pub_ChatViewMediator.h"
#include "pub/view/mediator/Pub_HandleNameViewMediator.h"
#include "pub/view/mediator/Pub_PrepareHeaderGroupMediator.h"
#include "room/view/RoomArea.h"
#include "room/view/RoomGroup.h"
#include "support/QtPrinters.h"

namespace {

// What differs between the roles in the screen's own events.
struct PubScreen : SequencerFixture<Pub_ApplicationFacade, Pub_ChatView, Pub_AppConst> {
    static inline const QString FIRST_REQUEST = Pub_AppConst::VIEW_GET_PREPARE_INFO;
    static inline const QString MEDIATOR = Pub_ChatViewMediator::NAME;
    static QVariantMap report(const QString& before, const QString& after) {
        return {{"before_orientation", before}, {"after_orientation", after}};
    }
};

struct AudScreen : SequencerFixture<Aud_ApplicationFacade, Aud_ChatView, Aud_AppConst> {
    static inline const QString FIRST_REQUEST = Aud_AppConst::VIEW_GET_APP_INFO;
    static inline const QString MEDIATOR = Aud_ChatViewMediator::NAME;
    static QVariantMap report(const QString& before, const QString& after) {
        return {
            {"before_orientation", before}, {"after_orientation", after}, {"is_rotation", true}};
    }
};

template <class Screen>
class ScreenEventTest : public Screen {};

using Screens = ::testing::Types<PubScreen, AudScreen>;
TYPED_TEST_SUITE(ScreenEventTest, Screens);

const QString kOrientation = RoomAppConst::VIEW_GET_CHAT_INFO_ORIENTATION;
const QSize kUpright(480, 800);
const QSize kSideways(800, 480);

TYPED_TEST(ScreenEventTest, CreationStartsTheSession) {
    EXPECT_EQ(this->journal.names(), QStringList{TypeParam::FIRST_REQUEST});
}

// Every resize is reported, one that keeps the orientation too, each against the last one.
TYPED_TEST(ScreenEventTest, EveryStageResizeReportsTheOrientation) {
    this->journal.clear();
    emit this->fakeRuntime.stageResized(kUpright, kSideways);
    emit this->fakeRuntime.stageResized(kSideways, QSize(900, 500));
    emit this->fakeRuntime.stageResized(QSize(900, 500), kUpright);
    EXPECT_EQ(this->journal.entries(),
              (std::vector<Entry>{
                  with(kOrientation, TypeParam::report("portrait", "landscape")),
                  with(kOrientation, TypeParam::report("landscape", "landscape")),
                  with(kOrientation, TypeParam::report("landscape", "portrait")),
              }));
}

TYPED_TEST(ScreenEventTest, BackKeyIsCancelledAndSendsNothing) {
    this->journal.clear();
    runtime::BackKeyEvent event;
    emit this->fakeRuntime.backKeyPressed(&event);
    EXPECT_TRUE(event.isCancelled());
    EXPECT_TRUE(this->journal.entries().empty());
}

// Once the end screen has replaced the room screen, the sequencer hears nothing any more.
TYPED_TEST(ScreenEventTest, LeavingTheNavigatorDropsEveryListener) {
    emit this->view->removeFromNavigator();
    EXPECT_FALSE(this->core->hasMediator(TypeParam::MEDIATOR));
    this->journal.clear();
    runtime::BackKeyEvent event;
    emit this->fakeRuntime.backKeyPressed(&event);
    emit this->fakeRuntime.stageResized(kUpright, kSideways);
    this->core->sendNotification(RoomAppConst::MODEL_SUCCESS_CONNECT_SERVER);
    EXPECT_FALSE(event.isCancelled());
    EXPECT_EQ(this->journal.names(), QStringList{RoomAppConst::MODEL_SUCCESS_CONNECT_SERVER});
}

using P = Pub_AppConst;

class PubAreaTest : public PubScreen {
public:
    QList<room::RoomGroup*> header() const { return view->header()->groups(); }
    QList<room::RoomGroup*> handle() const { return view->handle()->groups(); }
    template <class T>
    static bool isOnly(const QList<room::RoomGroup*>& groups) {
        return groups.size() == 1 && qobject_cast<T*>(groups.front());
    }
};

// The header slot is never blank: the prepare header is there, visible, from the screen's
// creation through start-up and the version check.
TEST_F(PubAreaTest, PreparationHeaderIsAddedVisibleAndStaysSoInPreparationMode) {
    ASSERT_TRUE(isOnly<Pub_PrepareHeaderGroup>(header()));
    EXPECT_FALSE(header().front()->isHidden());
    EXPECT_TRUE(handle().isEmpty());
    core->sendNotification(P::VIEW_SET_PREPARE_MODE);
    EXPECT_FALSE(header().front()->isHidden());
}

TEST_F(PubAreaTest, NameViewAsksForThePerformerAndShowsTheNickname) {
    QCoreApplication::processEvents();  // the screen's own widgets have asked by now
    core->sendNotification(P::CONTROLLER_SUCCESS_SET_CAMERA_SETTING);
    ASSERT_TRUE(isOnly<Pub_HandleNameView>(handle()));
    journal.clear();
    QCoreApplication::processEvents();
    EXPECT_EQ(journal.names(), QStringList{P::VIEW_GET_PUBLISHER_INFO});
    core->sendNotification(P::CONTROLLER_SUCCESS_GET_PUBLISHER_INFO, {{"nickname", "ゆい"}});
    EXPECT_EQ(qobject_cast<Pub_HandleNameView*>(handle().front())->handleName(), "ゆい");
}

// Preparation, then waiting, then two two-shots: each area holds one widget at a time, each
// swap brings a new one, and the name view's mediator always belongs to the current view.
TEST_F(PubAreaTest, HeaderAndNameAreasFollowTheSession) {
    core->sendNotification(P::CONTROLLER_SUCCESS_SET_CAMERA_SETTING);
    room::RoomGroup* preparedName = handle().front();

    harness.confirmStartWait(1);
    EXPECT_TRUE(header().isEmpty());
    EXPECT_FALSE(core->hasMediator(Pub_PrepareHeaderGroupMediator::NAME));
    EXPECT_EQ(handle().front(), preparedName);

    core->sendNotification(P::MODEL_GET_START_WAIT);
    EXPECT_TRUE(isOnly<Pub_WaitHeaderGroup>(header()));

    room::RoomGroup* lastName = preparedName;
    for (const QString& move : {P::MODEL_GET_MOVE_TWO_SHOT, P::MODEL_GET_MOVE_PREMIUM_TWO_SHOT}) {
        SCOPED_TRACE(move.toStdString());
        core->sendNotification(move);
        EXPECT_TRUE(isOnly<Pub_TwoShotHeaderGroup>(header()));
        ASSERT_TRUE(isOnly<Pub_HandleNameView>(handle()));
        EXPECT_NE(handle().front(), lastName);
        lastName = handle().front();
        EXPECT_EQ(core->retrieveMediator(Pub_HandleNameViewMediator::NAME)->getViewComponent(),
                  lastName);
    }
}

// Should the first start-wait notice come while the preparation header is still there, the
// header takes itself out and only the wait header is left.
TEST_F(PubAreaTest, PreparationHeaderTakesItselfOutWhenWaitingStarts) {
    core->sendNotification(P::MODEL_GET_START_WAIT);
    EXPECT_TRUE(isOnly<Pub_WaitHeaderGroup>(header()));
    EXPECT_FALSE(core->hasMediator(Pub_PrepareHeaderGroupMediator::NAME));
}

}  // namespace
