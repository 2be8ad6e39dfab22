/*
 * Gives a button its pictures, its object name and its mediator's life in one call, and can lay a
 * caption over a wide button. Both setUp forms set the pictures first and then share attachLife.
 */
#include "room/view/RoomButtons.h"

#include <QHBoxLayout>
#include <QLabel>

#include "platform/ui/Scale.h"
#include "room/view/RoomStyle.h"
#include "room/view/RoomViewRole.h"
#include "shared/view/Widgets.h"
#include "room/view/kit/ImageButton.h"
#include "room/view/kit/ImageToggleButton.h"

namespace room {

namespace {
void attachLife(QWidget* button, const RoomViewRole& role,
                shared::WidgetLife::MediatorFactory makeMediator) {
    // The name comes from the object's runtime class, namespace included. Called from a
    // constructor it yields the class being constructed, so the call belongs in the most derived
    // class or after construction.
    button->setObjectName(QString::fromLatin1(button->metaObject()->className()));
    new shared::WidgetLife(button, role.core(), std::move(makeMediator));
}
}  // namespace

void RoomButtons::setUp(ImageButton* button, const RoomViewRole& role, const QString& picture,
                        shared::WidgetLife::MediatorFactory makeMediator) {
    button->setSource(role.image(picture));
    attachLife(button, role, std::move(makeMediator));
}

void RoomButtons::setUp(ImageToggleButton* toggle, const RoomViewRole& role, const QString& off,
                        const QString& on, const QString& disabled,
                        shared::WidgetLife::MediatorFactory makeMediator) {
    toggle->setSourceUp(role.image(off));
    toggle->setSourceSelected(role.image(on));
    toggle->setSourceDisable(role.image(disabled));
    attachLife(toggle, role, std::move(makeMediator));
}

QLabel* RoomButtons::addCaption(QWidget* button, const QString& text) {
    QLabel* caption = shared::Widgets::textLabel(text, RoomStyle::TEXT_BODY, true, RoomStyle::TEXT,
                                             button);
    caption->setObjectName(QStringLiteral("caption"));
    // Without this the label would take the presses that land on the text, and the button would
    // miss them.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The button must not have a layout yet, since Qt refuses to install a second one.
    auto* layout = new QHBoxLayout(button);
    // The left margin keeps the text clear of the glyph.
    layout->setContentsMargins(ui::Scale::px(RoomStyle::WIDE_BUTTON_GLYPH_WIDTH), 0, 0, 0);
    layout->addWidget(caption);
    return caption;
}

}  // namespace room
