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

    using mvc::Proxy::Proxy;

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

    void dealloc() { deallocProxy(*this, [this] { vo.list.clear(); }); }
};

}  // namespace room
