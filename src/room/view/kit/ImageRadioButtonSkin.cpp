/*
 * Holds the fixed table that turns a button's condition into a picture and an opacity. The host
 * gets a name from stateFor(), makes it the current state and then reads pictureProperty() and
 * alpha() from it, so the names stateFor() builds must match those added in the constructor.
 */
#include "room/view/kit/ImageRadioButtonSkin.h"

namespace room {

namespace {

// The keys "picture" and "alpha" are the ones the two getters below look up, and the picture is
// the name of a property on the host, not an image.
ui::Skin::State state(const char* name, QStringList groups, const char* picture, qreal alpha) {
    return {QString::fromLatin1(name),
            std::move(groups),
            {{QStringLiteral("picture"), QString::fromLatin1(picture)}, {QStringLiteral("alpha"), alpha}}};
}

}  // namespace

ImageRadioButtonSkin::ImageRadioButtonSkin() {
    const QString sel = QStringLiteral("selectedStates");
    const QString over = QStringLiteral("overStates");
    const QString down = QStringLiteral("downStates");
    const QString disabled = QStringLiteral("disabledStates");
    addState(state("up", {}, "sourceUp", 1));
    addState(state("over", {over}, "sourceUp", 1));
    addState(state("down", {down}, "sourceUp", 1));
    addState(state("disabled", {disabled}, "sourceDisabled", 0.5));
    addState(state("upAndSelected", {sel}, "sourceSelected", 1));
    addState(state("overAndSelected", {sel, over}, "sourceSelected", 1));
    addState(state("downAndSelected", {sel, down}, "sourceSelected", 1));
    // No room widget disables a radio button; a disabled selected one shows its disabled picture.
    addState(state("disabledAndSelected", {disabled}, "sourceDisabled", 0.5));
}

// Disabled wins over pressed, and pressed over hovered. An enabled button that is pressed, hovered
// and selected gives "downAndSelected"; disabled, the same one gives "disabledAndSelected".
QString ImageRadioButtonSkin::stateFor(bool enabled, bool pressed, bool over, bool selected) {
    const QString base = !enabled ? QStringLiteral("disabled")
                         : pressed ? QStringLiteral("down")
                         : over    ? QStringLiteral("over")
                                   : QStringLiteral("up");
    return selected ? base + QStringLiteral("AndSelected") : base;
}

QString ImageRadioButtonSkin::pictureProperty() const {
    return value(QStringLiteral("picture"), QStringLiteral("sourceUp")).toString();
}

qreal ImageRadioButtonSkin::alpha() const { return value(QStringLiteral("alpha"), 1.0).toReal(); }

}  // namespace room
