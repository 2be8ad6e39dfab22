/*
 * Places the microphone meter and the speaker check button on a background picture that also sets
 * the popup's size. The children are positioned once, in the constructor, while resetPosition
 * moves the whole popup whenever the layout rule is applied.
 */
#include "pub/view/component/popup/Pub_SoundDeviceSettingPopup.h"

#include <QPainter>

#include "platform/ui/PopupLayer.h"
#include "platform/ui/Scale.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/component/subview/Pub_CheckSoundButton.h"
#include "pub/view/component/subview/Pub_MicActivityLevelView.h"
#include "pub/view/mediator/Pub_SoundDeviceSettingPopupMediator.h"
#include "room/view/RoomImages.h"
#include "room/view/WidgetMediators.h"

namespace {
// Shared by the constructor and paintEvent, so the size and the drawing come from the same
// picture.
ui::ImageSource picture() {
    return RoomImages::pub(QStringLiteral("sound_device_setting_bg"));
}
}  // namespace

// Its size is its picture's.
Pub_SoundDeviceSettingPopup::Pub_SoundDeviceSettingPopup(QWidget* parent)
    : RoomPopup(parent),
      meter_(new Pub_MicActivityLevelView(this)),
      checkSound_(new Pub_CheckSoundButton(this)) {
    const QSizeF units = picture().naturalSize();
    // Must come before the button is centred below, which reads width().
    resize(ui::Scale::size(units.width(), units.height()));
    meter_->move(ui::Scale::px(Pub_Style::SOUND_CHECK_METER_X),
                 ui::Scale::px(Pub_Style::SOUND_CHECK_METER_Y));
    checkSound_->move((width() - checkSound_->width()) / 2,
                      ui::Scale::px(Pub_Style::SOUND_CHECK_BUTTON_Y));
    setFollowsView(true);
}

void Pub_SoundDeviceSettingPopup::initialize() {
    Pub_ApplicationFacade::getInstance()->registerMediator(
        std::make_shared<Pub_SoundDeviceSettingPopupMediator>(this));
    room::WidgetMediators::liveWith(this);
    resetPosition();
}

void Pub_SoundDeviceSettingPopup::resetPosition() {
    QWidget* view = activeView();
    // Without an active view the popup stays where it is.
    if (!view) return;
    // Centred across the view: a popup 300 wide in a view of 400 starts at 50. In a view of 320, a
    // popup 400 wide starts at -40 and overhangs both sides equally.
    ui::PopupLayer::place(this, view,
                          {(view->width() - width()) / 2, ui::Scale::px(Pub_Style::SOUND_CHECK_TOP)});
}

void Pub_SoundDeviceSettingPopup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture().pixmap(size()));
}
