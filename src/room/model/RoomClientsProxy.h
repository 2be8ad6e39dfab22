#pragma once

#include <memory>
#include <vector>

#include "room/model/RoomRecordProxy.h"
#include "shared/model/vo/RecordFields.h"
#include "room/util/RoomStringUtil.h"

namespace room {

template <class VO>
struct RoomClientsVO {
    std::vector<std::shared_ptr<VO>> list;
};

// The member list of a room run, own record first. Lookups compare loosely.
template <class VO>
class RoomClientsProxy : public mvc::Proxy {
public:
    using Record = VO;
    using ClientsVO = RoomClientsVO<VO>;

    RoomClientsProxy(const QString& name, int partnerMemberType)
        : mvc::Proxy(name), partnerMemberType_(partnerMemberType) {}

    ClientsVO vo;

    // The key may be a wire name or a field name; none when no record declares and matches it.
    std::shared_ptr<VO> getClient(const QString& key, const QVariant& value) const {
        const QString field = RoomStringUtil::toCamelCase(key);
        for (const auto& client : vo.list) {
            if (shared::RecordFields::fieldEquals(shared::RecordFields::of(std::as_const(*client)), field, value)) {
                return client;
            }
        }
        return nullptr;
    }

    std::shared_ptr<VO> getMyClient() const { return getClient(QStringLiteral("isMe"), true); }

    // The key is a field name, taken as it is; removes the first match only.
    void deleteClient(const QString& key, const QVariant& value) {
        for (auto it = vo.list.begin(); it != vo.list.end(); ++it) {
            if (shared::RecordFields::fieldEquals(shared::RecordFields::of(std::as_const(**it)), key, value)) {
                vo.list.erase(it);
                return;
            }
        }
    }

    // The member a move into a two-shot names; an empty name leaves the choice to the list.
    void nameTwoShotPartner(const QString& roomUserHash) { twoShotPartner_ = roomUserHash; }

    // The member the two-shot is with: the one its move named, while listed with the
    // partner's type (a named partner who left is nobody, never another listed member);
    // without a name the first listed member of the partner's type.
    std::shared_ptr<VO> partner() const {
        if (twoShotPartner_.isEmpty()) {
            return getClient(QStringLiteral("memberType"), partnerMemberType_);
        }
        const auto named = getClient(QStringLiteral("roomUserHash"), twoShotPartner_);
        return named && named->memberType == partnerMemberType_ ? named : nullptr;
    }

    void dealloc() {
        deallocProxy(*this, [this] {
            vo.list.clear();
            twoShotPartner_.clear();
        });
    }

private:
    int partnerMemberType_;
    QString twoShotPartner_;
};

}  // namespace room
