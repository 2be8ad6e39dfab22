/*
 * Builds a row of picture radio buttons that share one group. The direction value forms each
 * button's object name and picture names, and button() searches by that same object name.
 */
#include "room/view/VideoDirectionSettingGroup.h"

#include <QHBoxLayout>

#include "platform/ui/ImageSource.h"
#include "platform/ui/RadioGroup.h"
#include "room/view/kit/ImageRadioButton.h"

namespace room {

VideoDirectionSettingGroup::VideoDirectionSettingGroup(const MakeButton& makeButton,
                                                       const Picture& picture, QWidget* parent)
    : QWidget(parent), radioGroup_(new ui::RadioGroup(this)) {
    radioGroup_->setObjectName(QStringLiteral("videoDirectionRadioGroup"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The list order is the order in the row. The value "auto" gives the object btn_video_auto
    // with the pictures btn_video_auto and, when selected, btn_video_auto_on.
    for (const QString& value : {AUTO, PORTRAIT, LANDSCAPE}) {
        ImageRadioButton* b = makeButton(this);
        b->setObjectName(QStringLiteral("btn_video_") + value);
        b->setSourceUp(picture(QStringLiteral("btn_video_") + value));
        b->setSourceSelected(picture(QStringLiteral("btn_video_%1_on").arg(value)));
        b->setGroup(radioGroup_, value);
        row->addWidget(b);
    }
}

ImageRadioButton* VideoDirectionSettingGroup::button(const QString& value) const {
    // An unknown value matches no child and gives null.
    return findChild<ImageRadioButton*>(QStringLiteral("btn_video_") + value);
}

}  // namespace room
