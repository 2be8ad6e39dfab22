/*
 * Keeps the stored values in a map in memory and writes it out through a store writer. Both flush
 * forms change the map before writing, so getValue() sees a new value at once.
 */
#include "app/model/LocalSharedProxy.h"

#include "app/constant/AppConst.h"
#include "platform/store/SaveFileWriter.h"

LocalSharedProxy::LocalSharedProxy(std::shared_ptr<store::StoreWriter> writer)
    : mvc::Proxy(NAME) {
    if (!writer) {
        writer = std::make_shared<store::SaveFileWriter>(QFileDevice::ReadOwner |
                                                         QFileDevice::WriteOwner);
    }
    vo.so = std::make_unique<store::LocalStore>(AppConst::SO_NAME, AppConst::SO_LOCAL_PATH,
                                                std::move(writer));
}

void LocalSharedProxy::flush(const QString& key, const QVariant& value) {
    flush(QVariantMap{{key, value}});
}

// A failed write is not reported: the values stay in memory for the run.
void LocalSharedProxy::flush(const QVariantMap& values) {
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // Keys that values does not name keep what they held.
        vo.so->data().insert(it.key(), it.value());
    }
    vo.so->flush();
}

QVariant LocalSharedProxy::getValue(const QString& key) const {
    const QVariant value = vo.so->data().value(key);
    // A null value reads like an absent key, so one isValid() test is enough for a caller.
    return value.isNull() ? QVariant() : value;
}
