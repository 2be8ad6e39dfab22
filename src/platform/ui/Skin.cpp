/*
 * Keeps the states in a list and remembers the current one by name, so each read looks it up
 * again. Before the first state is added, group checks are false and values fall back.
 */
#include "platform/ui/Skin.h"

namespace ui {

void Skin::addState(const State& state) {
    // The first definition of a name stays; a duplicate is dropped.
    if (hasState(state.name)) {
        return;
    }
    states_.append(state);
    // The starting state is entered without stateChanged.
    if (current_.isEmpty()) {
        current_ = state.name;
    }
}

bool Skin::hasState(const QString& name) const { return find(name) != nullptr; }

void Skin::setCurrentState(const QString& name) {
    if (name == current_ || !hasState(name)) {
        return;
    }
    current_ = name;
    emit stateChanged(name);
}

bool Skin::isInGroup(const QString& group) const {
    const State* state = find(current_);
    return state && state->groups.contains(group);
}

QVariant Skin::value(const QString& key, const QVariant& fallback) const {
    const State* state = find(current_);
    return state && state->values.contains(key) ? state->values.value(key) : fallback;
}

const Skin::State* Skin::find(const QString& name) const {
    for (const State& state : states_) {
        // This points into states_, so it must not be kept across addState.
        if (state.name == name) return &state;
    }
    return nullptr;
}

}  // namespace ui
