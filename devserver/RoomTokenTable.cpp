/*
 * Keeps a bounded map from token to room membership; when full it silently drops new tokens but
 * still replaces entries already held.
 */
#include "RoomTokenTable.h"

void RoomTokenTable::grant(const QString& token, const Entry& entry) {
    if (token.isEmpty()) return;
    if (!entries_.contains(token) && entries_.size() >= kMaxTokens) return;
    entries_.insert(token, entry);
}

std::optional<RoomTokenTable::Entry> RoomTokenTable::find(const QString& token) const {
    const auto it = entries_.constFind(token);
    if (it == entries_.constEnd()) return std::nullopt;
    return *it;
}
