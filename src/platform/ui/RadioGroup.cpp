/*
 * Keeps a list of buttons with their values and one selected button, all held weakly, so a
 * destroyed button drops out by itself. Both ways of selecting end in select, which rewrites the
 * property on every living member.
 */
#include "platform/ui/RadioGroup.h"

namespace ui {

void RadioGroup::addButton(QObject* button, const QVariant& value) {
    // Keeps a button from being listed twice. Adding it again replaces its value and ends its
    // selection.
    removeButton(button);
    members_.append({button, value});
}

void RadioGroup::removeButton(QObject* button) {
    members_.removeIf([button](const Member& m) { return !m.button || m.button == button; });
    if (selection_ == button) selection_ = nullptr;
}

void RadioGroup::pick(QObject* button) {
    if (!button || button == selection_) {
        return;
    }
    for (const Member& m : members_) {
        if (m.button == button) {
            select(button);
            emit change(m.value);
            return;
        }
    }
}

// The first match wins; an unknown value leaves the selection unchanged.
void RadioGroup::setSelectedValue(const QVariant& value) {
    for (const Member& m : members_) {
        if (m.button && m.value == value) {
            select(m.button);
            return;
        }
    }
}

QVariant RadioGroup::selectedValue() const {
    for (const Member& m : members_) {
        if (m.button && m.button == selection_) return m.value;
    }
    return {};
}

void RadioGroup::select(QObject* button) {
    selection_ = button;
    for (const Member& m : members_) {
        if (m.button) m.button->setProperty("selected", m.button == button);
    }
}

}  // namespace ui
