#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

namespace room {

// Who the two-shot is with, by the moves into it. Every partner look-up of a run goes through
// here (the play key, the chat-start and partner names, the profile, the quality answer, the
// partner's turn and camera info, the played key, the no-video overlay); the rules, in one place:
//
// - A move that names a member makes it the partner.
// - A move that names nobody (the premium move names nobody) keeps the member
//   named before: the two-shot goes on with the same partner.
// - The named member is the partner for as long as it is listed with the partner's member
//   type; while it is not, nobody is, never another listed member (a lingering peeper, say).
// - Only while no move has ever named a member is the partner the first listed member of the
//   partner's type: the room's own rule, and the viewer's, whose performer no move names.
class TwoShotPartner {
public:
    // A move into a two-shot, with the room user hash its record carries (absent or empty for
    // none).
    void moved(const QVariant& roomUserHash) {
        const QString named = roomUserHash.toString();
        if (!named.isEmpty()) named_ = named;
    }
    void forget() { named_.reset(); }
    // The name the last naming move gave; none while no move has named anyone.
    const std::optional<QString>& named() const { return named_; }

    // The partner in members, a member list offering getClient(key, value).
    template <class Members>
    auto in(const Members& members, int partnerMemberType) const
        -> decltype(members.getClient(QString(), QVariant())) {
        if (!named_) return members.getClient(QStringLiteral("memberType"), partnerMemberType);
        const auto member = members.getClient(QStringLiteral("roomUserHash"), *named_);
        return member && member->memberType == partnerMemberType ? member : nullptr;
    }

private:
    std::optional<QString> named_;
};

}  // namespace room
