/*
 * Keeps settings in a local store that is changed in memory first and then flushed, so a getter
 * sees a new value even when the write failed.
 */
#include "pub/model/Pub_LocalSoProxy.h"

#include <cmath>

#include "pub/constant/Pub_AppConst.h"
#include "pub/util/Pub_Log.h"
#include "shared/model/vo/RecordFields.h"

using shared::RecordFields;

Pub_LocalSoProxy::Pub_LocalSoProxy(std::shared_ptr<store::StoreWriter> writer) : mvc::Proxy(NAME) {
    vo.so = std::make_unique<store::LocalStore>(Pub_AppConst::LOCAL_SO_NAME,
                                                Pub_AppConst::LOCAL_SO_PATH, std::move(writer));
}

int Pub_LocalSoProxy::getMosaicLevel() const {
    const QVariant stored = vo.so->data().value(MOSAIC_LEVEL);
    // Tested before the conversion, because toInteger turns what is not a number into 0 and would
    // hide the difference: a stored 2.7 gives 2, a missing level gives -1.
    if (std::isnan(shared::RecordFields::toReal(stored))) {
        return -1;
    }
    return shared::RecordFields::toInteger(stored);
}

void Pub_LocalSoProxy::setMosaicLevel(const QVariant& level) {
    vo.so->data().insert(MOSAIC_LEVEL, shared::RecordFields::toInteger(level));
    writeSo();
}

void Pub_LocalSoProxy::writeSo() {
    if (!vo.so->flush()) {
        Pub_Log::error(u'[' + NAME + u']',
                       {QStringLiteral("writeSo"), QStringLiteral("ローカルへの書き込み失敗")});
    }
}

// Tells only that the key is there, not that its value is a usable number.
bool Pub_LocalSoProxy::hasSoProperty(const QString& key) const {
    return vo.so->data().contains(key);
}
