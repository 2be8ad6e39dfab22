/*
 * Switches the mosaic on and off and manages the life of its level slider. Taps and
 * CONTROLLER_SHOW_DEFAULT_MOSAIC set the state and send VIEW_CHANGE_MOSAIC_LEVEL; the slider's
 * mediator sends the same notification, which is how its movements get back into sliderValue_.
 * While the mosaic is off, beforeMosaicLevel_ holds the level to return to.
 */
#include "pub/view/mediator/Pub_MosaicButtonMediator.h"

#include <algorithm>

#include "platform/ui/PopupLayer.h"
#include "platform/ui/Scale.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/popup/Pub_MosaicLevelSlider.h"
#include "pub/view/component/subview/Pub_MosaicButton.h"

using C = Pub_AppConst;

Pub_MosaicButtonMediator::Pub_MosaicButtonMediator(Pub_MosaicButton* button)
    : RoomGroupMediator(NAME, button) {
    connect(button, &Pub_MosaicButton::viewClick, this, &Pub_MosaicButtonMediator::onClick);
}

Pub_MosaicButtonMediator::~Pub_MosaicButtonMediator() {
    removeSlider();
}

Pub_MosaicButton* Pub_MosaicButtonMediator::button() const {
    return qobject_cast<Pub_MosaicButton*>(group());
}

QStringList Pub_MosaicButtonMediator::listNotificationInterests() const {
    return {C::MODEL_GET_MOVE_TWO_SHOT,         C::MODEL_GET_MOVE_PREMIUM_TWO_SHOT,
            C::CONTROLLER_SHOW_DEFAULT_MOSAIC,  C::VIEW_CHANGE_MOSAIC_LEVEL,
            C::VIEW_SUCCESS_HIDE_MOSAIC_SLIDER, C::MODEL_GET_END_CHAT};
}

void Pub_MosaicButtonMediator::handleNotification(const mvc::Notification& n) {
    const QString& name = n.getName();
    if (name == C::CONTROLLER_SHOW_DEFAULT_MOSAIC) {
        showDefault(n);
    } else if (name == C::VIEW_CHANGE_MOSAIC_LEVEL) {
        // While a slider is up the button follows every level, whatever its state.
        if (!slider_) return;
        sliderValue_ = n.value(QStringLiteral("level")).toInt();
        slider_->showFullOpacity();
    } else if (name == C::VIEW_SUCCESS_HIDE_MOSAIC_SLIDER || name == C::MODEL_GET_END_CHAT) {
        removeSlider();
    } else if (Pub_MosaicButton* b = button()) {
        // The two moves into a two-shot are the interests left over, and they give the button its
        // place in the layout.
        b->setIncludedInLayout(true);
    }
}

// The room screen went first (a failure, a relaunch): the slider must not stay behind.
void Pub_MosaicButtonMediator::groupRemoved() {
    removeSlider();
}

void Pub_MosaicButtonMediator::showDefault(const mvc::Notification& n) {
    bool stored = false;
    const int level = n.value(QStringLiteral("mosaic_level")).toInt(&stored);
    // No usable number and -1 both mean that no level is stored and give 80. Other values are
    // clamped, so 130 becomes 100, while 0 stays 0.
    const int startLevel =
        !stored || level == -1 ? DEFAULT_MOSAIC_LEVEL : std::clamp(level, 0, 100);
    const bool on = n.value(QStringLiteral("first_mask")).toInt() == C::MOSAIC_ON;
    // Kept even if the mask starts off, so the first tap can bring it back: a stored 60 with the
    // mask off gives beforeMosaicLevel_ 60 and sliderValue_ 0.
    beforeMosaicLevel_ = startLevel;
    sliderValue_ = on ? startLevel : 0;
    mosaicState_ = on ? MOSAIC_ACTIVE : MOSAIC_DEACTIVE;
    if (Pub_MosaicButton* b = button()) b->updateButtonImg(on);
    sendLevel(!on);
}

void Pub_MosaicButtonMediator::onClick() {
    Pub_MosaicButton* b = button();
    if (!b) return;
    if (mosaicState_ == MOSAIC_DEACTIVE) {
        mosaicState_ = MOSAIC_ACTIVE;
        // Restored before openSlider, which uses sliderValue_ as the slider's start position.
        sliderValue_ = beforeMosaicLevel_;
        b->updateButtonImg(true);
        if (!isShow_) openSlider();
        sendLevel();
    } else {
        mosaicState_ = MOSAIC_DEACTIVE;
        // Saved before the zero overwrites it. Switching off at 45 keeps 45 and sends 0 marked as
        // off; the next tap returns to 45.
        beforeMosaicLevel_ = sliderValue_;
        sliderValue_ = 0;
        b->updateButtonImg(false);
        sendLevel(true);
    }
}

QPointF Pub_MosaicButtonMediator::sliderPlace(QPoint cornerPx, QSize stagePx, int runtimeDpi) {
    const double x = std::clamp(cornerPx.x(), 0, stagePx.width());
    const double y = std::clamp(cornerPx.y(), 0, stagePx.height());
    // With a runtime DPI twice APPLICATION_DPI, a corner at (200, 900) on a 1080 by 1920 stage
    // becomes (100, 450). The lower bound of 1 prevents a division by zero.
    const double scale = double(ui::Scale::APPLICATION_DPI) / std::max(runtimeDpi, 1);
    return {x * scale, y * scale};
}

void Pub_MosaicButtonMediator::openSlider() {
    Pub_MosaicButton* b = button();
    QWidget* stage = b ? b->window() : nullptr;
    // Without a button there is no stage to place the slider on; isShow_ stays false, so a later
    // tap can try again.
    if (!stage) return;
    isShow_ = true;
    auto* slider = new Pub_MosaicLevelSlider();
    // Has to be set before the slider's mediator is constructed, since that constructor reads the
    // value.
    slider->setDefSliderValue(sliderValue_);
    const QPointF units = sliderPlace(b->mapTo(stage, QPoint(0, b->height())), stage->size(),
                                      ui::Scale::runtimeDpi());
    ui::PopupLayer::addPopup(slider, b->parentWidget() ? b->parentWidget() : b, false);
    ui::PopupLayer::place(slider, stage, {ui::Scale::px(units.x()), ui::Scale::px(units.y())});
    slider_ = slider;
    b->setSlider(slider);
    slider->initialize();
    // Asks the slider's mediator to start the countdown that hides it.
    sendNotification(C::VIEW_START_REMOVE_SLIDER_TIMER);
}

void Pub_MosaicButtonMediator::removeSlider() {
    // Comes before the check on slider_, so the button's reference and isShow_ are reset even if
    // the slider is already gone. The function can therefore be called repeatedly, from the hide
    // notice, the chat's end, the group's removal and the destructor.
    if (Pub_MosaicButton* b = button()) b->setSlider(nullptr);
    isShow_ = false;
    if (!slider_) return;
    // The member is emptied before the teardown, so a nested call made during it finds no slider
    // and returns.
    Pub_MosaicLevelSlider* slider = std::exchange(slider_, nullptr);
    ui::PopupLayer::removePopup(slider);
    slider->leaveStage();
}

// An "off" zero clears the mask but is no level to start the next two-shot with.
void Pub_MosaicButtonMediator::sendLevel(bool onlyOff) {
    // The initial sliderValue_ of -1 goes out as 0. The mosaic_off key is added just for an off
    // zero, so a zero chosen on the slider remains a real level.
    QVariantMap body{{QStringLiteral("level"), std::max(sliderValue_, 0)}};
    if (onlyOff) body.insert(QStringLiteral("mosaic_off"), true);
    sendNotification(C::VIEW_CHANGE_MOSAIC_LEVEL, body);
}
