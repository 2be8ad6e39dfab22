#pragma once

#include <memory>
#include <vector>

#include "room/model/RoomRecordProxy.h"
#include "room/model/TwoShotPartner.h"
#include "room/util/RoomStringUtil.h"
#include "shared/model/vo/RecordFields.h"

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

    // A move into a two-shot and the room user hash it names (TwoShotPartner).
    void movedIntoTwoShot(const QVariant& roomUserHash) { twoShotPartner_.moved(roomUserHash); }

    // The member the two-shot is with (TwoShotPartner): the one the last naming move named,
    // while listed with the partner's type; the first listed of that type while no move has
    // named anyone.
    std::shared_ptr<VO> partner() const { return twoShotPartner_.in(*this, partnerMemberType_); }

    // Whether a room user hash from the room names the partner; loosely, as getClient compares.
    bool isPartner(const QVariant& roomUserHash) const {
        const auto member = partner();
        return member && member == getClient(QStringLiteral("roomUserHash"), roomUserHash);
    }

    void dealloc() {
        deallocProxy(*this, [this] {
            vo.list.clear();
            twoShotPartner_.forget();
        });
    }

private:
    int partnerMemberType_;
    TwoShotPartner twoShotPartner_;
};

}  // namespace room
