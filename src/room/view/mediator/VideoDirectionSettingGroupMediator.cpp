/*
 * Keeps a radio group and the screen's orientation settings in step. On creation the runtime's
 * present state is read once to choose the button shown; from then on each change of the group is
 * written back to the runtime.
 */
#include "room/view/mediator/VideoDirectionSettingGroupMediator.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/RuntimeServices.h"
#include "platform/ui/RadioGroup.h"
#include "room/view/VideoDirectionSettingGroup.h"

namespace room {

using runtime::ScreenOrientation;
using G = VideoDirectionSettingGroup;

VideoDirectionSettingGroupMediator::VideoDirectionSettingGroupMediator(
    QString name, VideoDirectionSettingGroup* group)
    : RoomGroupMediator(std::move(name), group) {}

VideoDirectionSettingGroup* VideoDirectionSettingGroupMediator::directionGroup() const {
    return qobject_cast<VideoDirectionSettingGroup*>(widget());
}

// Upside down, with the screen fixed, matches no button.
void VideoDirectionSettingGroupMediator::groupCreated() {
    G* group = directionGroup();
    const runtime::Runtime* rt = runtime::RuntimeServices::runtime();
    if (!group || !rt) return;
    connect(group->videoDirectionRadioGroup(), &ui::RadioGroup::change, this,
            &VideoDirectionSettingGroupMediator::apply);
    QVariant shown;
    // Auto is tested first because a screen that follows the device also has an orientation of its
    // own at that moment, which would otherwise show as a fixed choice.
    if (rt->autoOrients()) {
        shown = G::AUTO;
    } else if (rt->screenOrientation() == ScreenOrientation::Default) {
        shown = G::PORTRAIT;
    } else if (runtime::Runtime::isLandscape(rt->screenOrientation())) {
        shown = G::LANDSCAPE;
    }
    group->videoDirectionRadioGroup()->setSelectedValue(shown);
}

void VideoDirectionSettingGroupMediator::groupRemoved() {
    // The change signal comes from the radio group, a separate object from the mediator's widget,
    // so its connection has to be cut here.
    if (G* group = directionGroup()) group->videoDirectionRadioGroup()->disconnect(this);
}

// Landscape is always the quarter turn left; "auto" leaves the screen where it is until the
// device turns.
void VideoDirectionSettingGroupMediator::apply(const QVariant& value) {
    runtime::Runtime* rt = runtime::RuntimeServices::runtime();
    if (!rt) return;
    const QString choice = value.toString();
    if (choice == G::AUTO) {
        rt->setAutoOrients(true);
        return;
    }
    // Following the device is switched off before the fixed orientation is set. Any choice other
    // than auto and landscape ends up as the default orientation.
    rt->setAutoOrients(false);
    rt->setScreenOrientation(choice == G::LANDSCAPE ? ScreenOrientation::RotatedLeft
                                                    : ScreenOrientation::Default);
}

}  // namespace room
