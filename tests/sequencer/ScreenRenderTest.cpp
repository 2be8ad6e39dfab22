/*
 * Renders each role's room screen at three DPIs and checks the pixel size of the grabbed image and
 * the height of its header bar, saving one picture per role and DPI. A role struct supplies the
 * file name, the step that fills the screen and the way to reach its header. The typed suite swaps
 * the view built by the fixture for one laid out at the wanted DPI. That DPI is shared static
 * state, so it has to be set before a view is built and put back after the test.
 */
#include <QImage>

#include "SequencerFixture.h"
#include "aud/Aud_ApplicationFacade.h"
#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_ChatView.h"
#include "aud/view/component/Aud_TwoShotHeaderGroup.h"
#include "platform/ui/Scale.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_ChatView.h"
#include "room/view/RoomArea.h"
#include "room/view/RoomGroup.h"
#include "support/QtPrinters.h"
#include "support/ScreenShot.h"

namespace {

// The publisher's screen as preparation shows it: its header and the name bar.
struct PubRender : SequencerFixture<Pub_ApplicationFacade, Pub_ChatView, Pub_AppConst> {
    static inline const QString FILE = QStringLiteral("pub_room");
    void showScreen() { core->sendNotification(Pub_AppConst::CONTROLLER_SUCCESS_SET_CAMERA_SETTING); }
    int headerHeight() const {
        const auto groups = view->header()->groups();
        // An empty slot gives -1, which matches no expected height, so the check fails instead of
        // first() being called on an empty list.
        return groups.isEmpty() ? -1 : groups.first()->height();
    }
};

struct AudRender : SequencerFixture<Aud_ApplicationFacade, Aud_ChatView, Aud_AppConst> {
    static inline const QString FILE = QStringLiteral("aud_room");
    void showScreen() {}
    int headerHeight() const { return view->twoShotHeader()->height(); }
};

template <class Screen>
class ScreenRenderTest : public Screen {
protected:
    void TearDown() override {
        Screen::TearDown();
        ui::Scale::setRuntimeDpi(ui::Scale::APPLICATION_DPI);
    }

    // A new screen laid out at dpi, as the navigator would bring it in on that phone.
    void reopenAt(int dpi) {
        // Leaving the navigator drops the old view's mediator from the core, so it must come
        // before the delete and before the new view registers its own.
        emit this->view->removeFromNavigator();
        delete this->view;
        ui::Scale::setRuntimeDpi(dpi);
        this->view = new typename Screen::View();
        this->view->resize(ui::Scale::size(720, 1280));
        this->view->initialize();
        emit this->view->createComplete();
        this->showScreen();
        this->view->show();
    }
};

template <class Base>
struct WithView : Base {
    using View = std::remove_pointer_t<decltype(Base::view)>;
};

using Screens = ::testing::Types<WithView<PubRender>, WithView<AudRender>>;
TYPED_TEST_SUITE(ScreenRenderTest, Screens);

// The stage is 720 x 1280 layout units whatever the phone; the DPI scales it and its bars.
TYPED_TEST(ScreenRenderTest, RendersTheStageScaledToEachDpi) {
    // Sizes grow in proportion to the DPI, with 320 as the one-to-one case: at 240, 720 units
    // become 720 * 240 / 320 = 540 pixels and the 88 unit header becomes 66.
    for (const auto& [dpi, stage, header] :
         {std::tuple(160, QSize(360, 640), 44), std::tuple(240, QSize(540, 960), 66),
          std::tuple(320, QSize(720, 1280), 88)}) {
        this->reopenAt(dpi);
        const QImage screen = this->view->grab().toImage();
        EXPECT_EQ(screen.size(), stage) << dpi;
        EXPECT_EQ(this->headerHeight(), header) << dpi;
        EXPECT_TRUE(ScreenShot::save(this->view, QStringLiteral("%1_%2").arg(TypeParam::FILE).arg(dpi)));
    }
}

}  // namespace
