/*
 * Plays a performer's chat through notifications on a Pub_ApplicationFacade core and checks how
 * the mosaic mask, its button and the level slider answer. partnerStreamAttached() starts the
 * two-shot, tapButton() stands for the user, and a journal mediator on the same core keeps what
 * the widgets send. The slider's two-second limit runs on a fake clock, while layout and deletion
 * need the real event loop, hence the short waits. The store sandbox outlives makeScreen(), so a
 * test can begin a second run over the level its first run saved.
 */
#include <gtest/gtest.h>

#include <QSlider>
#include <QTest>
#include <memory>

#include "platform/runtime/FakeClock.h"
#include "platform/runtime/RuntimeServices.h"
#include "platform/ui/PopupLayer.h"
#include "platform/ui/Scale.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/model/Pub_LocalSoProxy.h"
#include "pub/view/component/popup/Pub_MosaicLevelSlider.h"
#include "pub/view/component/subview/Pub_ImageButton.h"
#include "pub/view/component/subview/Pub_MosaicButton.h"
#include "pub/view/component/subview/Pub_MosaicMaskView.h"
#include "pub/view/mediator/Pub_MosaicButtonMediator.h"
#include "pub/view/mediator/Pub_MosaicLevelSliderMediator.h"
#include "store/StoreSandbox.h"
#include "support/ScreenShot.h"

namespace {

using C = Pub_AppConst;

// Writes down what the mosaic widgets send.
class MosaicJournal : public mvc::Mediator {
public:
    MosaicJournal() : Mediator(QStringLiteral("MosaicJournal")) {}
    QStringList listNotificationInterests() const override {
        return {C::VIEW_CHANGE_MOSAIC_LEVEL, C::VIEW_START_REMOVE_SLIDER_TIMER,
                C::VIEW_SUCCESS_HIDE_MOSAIC_SLIDER};
    }
    void handleNotification(const mvc::Notification& n) override {
        heard.push_back({n.getName(), n.getBody()});
    }
    int count(const QString& name) const {
        return int(std::count_if(heard.begin(), heard.end(),
                                 [&](const auto& h) { return h.first == name; }));
    }
    // Searches from the newest entry back, so it returns the level sent last, or an invalid
    // QVariant when none was heard.
    QVariant lastLevel() const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it) {
            if (it->first == C::VIEW_CHANGE_MOSAIC_LEVEL) return it->second.value("level");
        }
        return {};
    }
    std::vector<std::pair<QString, QVariantMap>> heard;
};

// The mask and the button on a performer's screen, with the store and the slider's clock.
class MosaicTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fake clock and the dpi go in first so that the widgets are built with both in place.
        runtime::RuntimeServices::install(nullptr, &clock_);
        ui::Scale::setRuntimeDpi(240);
        makeScreen();
    }
    void TearDown() override {
        // The widgets go while their core still exists. Clock and dpi are shared beyond this
        // fixture, so both are put back, and RuntimeServices lets go of clock_ before that member
        // dies.
        screen_.reset();
        mvc::Facade::removeCore(Pub_ApplicationFacade::NAME);
        runtime::RuntimeServices::install(nullptr, nullptr);
        ui::Scale::setRuntimeDpi(ui::Scale::APPLICATION_DPI);
    }
    // A new run: a fresh core over the same store, and a fresh screen.
    void makeScreen() {
        screen_.reset();
        mvc::Facade::removeCore(Pub_ApplicationFacade::NAME);
        core_ = Pub_ApplicationFacade::getInstance();
        core_->registerProxy(std::make_shared<Pub_LocalSoProxy>());
        journal_ = std::make_shared<MosaicJournal>();
        // Registered before the widgets initialize, so it also hears what they send while
        // starting.
        core_->registerMediator(journal_);
        screen_ = std::make_unique<QWidget>();
        screen_->resize(540, 960);
        mask_ = new Pub_MosaicMaskView(screen_.get());
        mask_->setGeometry(0, 0, 540, 960);
        // Qt stacks later siblings on top, so the button lies above the mask that fills the
        // screen.
        button_ = new Pub_MosaicButton(screen_.get());
        button_->move(12, 120);
        mask_->initialize();
        button_->initialize();
        screen_->show();
        QTest::qWait(5);
    }
    // What the attach command does once the partner's stream is in the main video.
    void partnerStreamAttached(int firstMask) {
        // The two-shot is announced before the mosaic default. On an empty store the level handed
        // over is -1, which ends as 80 when the mask starts on.
        core_->sendNotification(C::MODEL_GET_MOVE_TWO_SHOT);
        core_->sendNotification(C::CONTROLLER_SHOW_DEFAULT_MOSAIC,
                                {{"first_mask", firstMask}, {"mosaic_level", storedLevel()}});
    }
    // A new proxy on each call knows nothing the registered one keeps in its own fields, so this
    // reads what reached the store.
    int storedLevel() const { return Pub_LocalSoProxy().getMosaicLevel(); }
    Pub_MosaicButtonMediator* mediator() const {
        // The shared pointer is dropped at once, so the raw pointer holds only while the core
        // keeps the mediator.
        return core_->retrieveMediator<Pub_MosaicButtonMediator>(Pub_MosaicButtonMediator::NAME)
            .get();
    }
    // Taps whichever of the button's two pictures is shown.
    void tapButton() {
        // isVisible() is also false while the button itself is hidden, so tap only once a two-shot
        // has begun. A failed ASSERT leaves just this helper; the calling test runs on.
        auto* shown = button_->findChild<Pub_ImageButton*>(button_->useMosaic()->isVisible()
                                                               ? QStringLiteral("use_mosaic")
                                                               : QStringLiteral("no_mosaic"));
        ASSERT_NE(shown, nullptr);
        QTest::mouseClick(shown, Qt::LeftButton, {}, shown->rect().center());
    }
    Pub_MosaicLevelSlider* slider() const {
        return screen_->findChild<Pub_MosaicLevelSlider*>(QStringLiteral("mosaic_level_slider"));
    }
    void saveScreen(const QString& name) {
        ScreenShot::save(screen_.get(), name);
    }

    // gtest builds a new fixture for each test, so no level carries over between tests. As the
    // first member it is also destroyed last.
    StoreSandbox sandbox_;
    runtime::FakeClock clock_;
    mvc::Facade* core_ = nullptr;
    std::shared_ptr<MosaicJournal> journal_;
    std::unique_ptr<QWidget> screen_;
    // Both widgets are children of screen_: resetting it deletes them, and makeScreen() sets these
    // pointers again.
    Pub_MosaicMaskView* mask_ = nullptr;
    Pub_MosaicButton* button_ = nullptr;
};

TEST_F(MosaicTest, HiddenUntilTheTwoShotThenStartsAsTheServerAndTheStoreSay) {
    EXPECT_FALSE(button_->isVisible());
    EXPECT_FALSE(mask_->isVisible());
    partnerStreamAttached(C::MOSAIC_ON);
    EXPECT_TRUE(button_->isVisible());
    EXPECT_TRUE(mask_->isVisible());
    EXPECT_TRUE(button_->useMosaic()->isVisible());
    EXPECT_DOUBLE_EQ(mask_->maskAlpha(), 0.8) << "no stored level starts at 80";
    EXPECT_EQ(storedLevel(), 80);
    EXPECT_EQ(slider(), nullptr) << "the default opens no slider";
    saveScreen(QStringLiteral("pub_mosaic_on"));
}

TEST_F(MosaicTest, StartingOffKeepsNoLevelAndTheFirstSwitchOnBringsTheDefault) {
    partnerStreamAttached(C::MOSAIC_OFF);
    EXPECT_TRUE(button_->noMosaic()->isVisible());
    EXPECT_DOUBLE_EQ(mask_->maskAlpha(), 0);
    // Starting off does send a level, 0, but that must stay out of the store, or the first
    // switch-on would find 0 instead of bringing 80.
    EXPECT_EQ(journal_->lastLevel(), 0);
    EXPECT_EQ(storedLevel(), -1) << "an off zero is no level to keep";
    tapButton();
    EXPECT_TRUE(button_->useMosaic()->isVisible());
    EXPECT_DOUBLE_EQ(mask_->maskAlpha(), 0.8);
    EXPECT_EQ(storedLevel(), 80);
}

TEST_F(MosaicTest, SwitchingOffDoesNotMakeTheNextTwoShotStartUnmasked) {
    partnerStreamAttached(C::MOSAIC_ON);
    QSlider* control = nullptr;
    tapButton();  // off
    tapButton();  // on again, with a slider
    ASSERT_NE(slider(), nullptr);
    control = slider()->slider();
    control->setFocus();
    // One key press moves the level by 1, so 30 presses take 80 down to 50, an alpha of 0.5.
    for (int i = 0; i < 30; ++i) QTest::keyClick(control, Qt::Key_Left);
    EXPECT_EQ(control->value(), 50);
    EXPECT_DOUBLE_EQ(mask_->maskAlpha(), 0.5);
    EXPECT_EQ(storedLevel(), 50);
    tapButton();  // off
    EXPECT_DOUBLE_EQ(mask_->maskAlpha(), 0);
    EXPECT_EQ(storedLevel(), 50);

    // control points into the old screen and is dead after this; the members and helpers reach the
    // new widgets.
    makeScreen();
    partnerStreamAttached(C::MOSAIC_ON);
    EXPECT_DOUBLE_EQ(mask_->maskAlpha(), 0.5) << "the next two-shot reads the level back";
    EXPECT_EQ(mediator()->sliderValue(), 50);
}

TEST_F(MosaicTest, SliderFollowsTheLevelAndGoesTwoSecondsAfterItsLastMove) {
    partnerStreamAttached(C::MOSAIC_OFF);
    tapButton();
    Pub_MosaicLevelSlider* s = slider();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(mediator()->isShow());
    EXPECT_EQ(button_->slider(), s);
    EXPECT_EQ(s->slider()->value(), 80);
    EXPECT_EQ(journal_->count(C::VIEW_START_REMOVE_SLIDER_TIMER), 1);
    // Just below the button's bottom-left corner.
    EXPECT_EQ(s->pos(), button_->mapTo(screen_.get(), QPoint(0, button_->height())));
    QTest::qWait(5);  // its first layout reports the start level once more
    // Three so far: 0 from the start in the off state, 80 from the tap, and 80 again from the
    // slider's first layout.
    EXPECT_EQ(journal_->count(C::VIEW_CHANGE_MOSAIC_LEVEL), 3);
    saveScreen(QStringLiteral("pub_mosaic_slider"));

    // The key press comes 1500 ms into the first two seconds and starts them again, so the end
    // moves from 2000 to 3500. At 1500 + 1999 = 3499 the slider still works; one more millisecond
    // disables it and starts the fade.
    clock_.advance(1500);
    s->slider()->setFocus();
    QTest::keyClick(s->slider(), Qt::Key_Right);
    EXPECT_EQ(journal_->lastLevel(), 81);
    EXPECT_EQ(mediator()->sliderValue(), 81);
    EXPECT_DOUBLE_EQ(mask_->maskAlpha(), 0.81);
    clock_.advance(1999);
    EXPECT_TRUE(s->slider()->isEnabled()) << "a move restarts the two seconds";
    clock_.advance(1);
    EXPECT_FALSE(s->slider()->isEnabled());
    EXPECT_TRUE(s->isFading());
    // Turns null when the slider is deleted; s must not be used after that. The fade finishes
    // without moving the fake clock, so the wait is in real time.
    const QPointer<Pub_MosaicLevelSlider> fading(s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fading.isNull(); }, 3000));
    EXPECT_EQ(journal_->count(C::VIEW_SUCCESS_HIDE_MOSAIC_SLIDER), 1);
    EXPECT_FALSE(mediator()->isShow());
    EXPECT_EQ(button_->slider(), nullptr);
}

TEST_F(MosaicTest, SwitchOnWhileTheSliderIsUpOpensNoSecond) {
    partnerStreamAttached(C::MOSAIC_OFF);
    tapButton();
    Pub_MosaicLevelSlider* first = slider();
    tapButton();  // off: the slider stays
    EXPECT_EQ(slider(), first);
    tapButton();  // on again
    EXPECT_EQ(screen_->findChildren<Pub_MosaicLevelSlider*>().size(), 1);
    // The last tap finds the slider still up, so the level returns from 0 to 80 without a second
    // timer start.
    EXPECT_EQ(journal_->count(C::VIEW_START_REMOVE_SLIDER_TIMER), 1);
    EXPECT_EQ(journal_->lastLevel(), 80);
}

TEST_F(MosaicTest, EndOfChatRemovesTheSliderAtOnce) {
    partnerStreamAttached(C::MOSAIC_ON);
    tapButton();
    tapButton();
    ASSERT_NE(slider(), nullptr);
    core_->sendNotification(C::MODEL_GET_END_CHAT);
    EXPECT_FALSE(mediator()->isShow());
    // The widget may still be waiting for its deletion, so "at once" means hidden and out of the
    // popup layer. The pointer has to be null only after the event loop has run.
    EXPECT_FALSE(slider() && slider()->isVisible());
    EXPECT_FALSE(ui::PopupLayer::isPopup(slider()));
    QTest::qWait(5);
    EXPECT_EQ(slider(), nullptr);
}

// The room screen can go without an end of chat (a failure, a relaunch).
TEST_F(MosaicTest, TheSliderGoesWithTheRoomScreenAndItsTimerNeverFiresAfter) {
    partnerStreamAttached(C::MOSAIC_OFF);
    tapButton();
    const QPointer<Pub_MosaicLevelSlider> s(slider());
    ASSERT_TRUE(s);
    button_->leaveStage();
    QTest::qWait(5);
    EXPECT_TRUE(s.isNull());
    EXPECT_FALSE(core_->hasMediator(Pub_MosaicLevelSliderMediator::NAME));
    EXPECT_EQ(clock_.runningTimers(), 0);
    // Counted after the removal, so anything sent by the removal itself is not taken for a late
    // timer. The 5000 ms then run well past the slider's 2000.
    const int heard = int(journal_->heard.size());
    clock_.advance(5000);
    EXPECT_EQ(int(journal_->heard.size()), heard);
}

TEST(MosaicSliderPlace, IsTheCornerInsideTheStageInApplicationUnits) {
    struct Case {
        QPoint corner;
        QSize stage;
        int dpi;
        QPointF units;
    };
    // Units are pixels times 320 / dpi: 300 at 480 dpi gives 200, and 304 at 240 dpi gives 405.33.
    // At 320 dpi the factor is 1, so the last two rows show the clamping alone: -5 becomes 0, 2000
    // becomes the stage height 1280, and 900 the width 720.
    const std::vector<Case> cases = {{{300, 150}, {480, 854}, 480, {200, 100}},
                                     {{24, 304}, {540, 960}, 240, {32, 405.333333333}},
                                     {{-5, 2000}, {720, 1280}, 320, {0, 1280}},
                                     {{900, 10}, {720, 1280}, 320, {720, 10}}};
    for (const Case& c : cases) {
        const QPointF got = Pub_MosaicButtonMediator::sliderPlace(c.corner, c.stage, c.dpi);
        EXPECT_NEAR(got.x(), c.units.x(), 1e-6);
        EXPECT_NEAR(got.y(), c.units.y(), 1e-6);
    }
}

}  // namespace
