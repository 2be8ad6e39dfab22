#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>

#include "app/model/vo/LocalSharedDataVO.h"
#include "mvc/Proxy.h"
#include "platform/store/StoreWriter.h"

// The store "scobj": the registered account and the last camera choice, kept across runs.
// Its file is readable by its owner only, since it holds the account's client hash.
class LocalSharedProxy : public mvc::Proxy {
public:
    static inline const QString NAME = QStringLiteral("LocalSharedProxy");

    static inline const QString HANDLE_NAME = QStringLiteral("handleName");
    static inline const QString SEX = QStringLiteral("sex");
    static inline const QString COMMENT = QStringLiteral("comment");
    static inline const QString CLIENT_HASH = QStringLiteral("clientHash");
    static inline const QString DEVICE_TYPE = QStringLiteral("deviceType");
    static inline const QString CAM_NUMBER = QStringLiteral("camNumber");
    static inline const QString CAM_ROTATION = QStringLiteral("camRotation");

    // Opens the store; writer replaces the device writer (tests make writes fail with it).
    explicit LocalSharedProxy(std::shared_ptr<store::StoreWriter> writer = nullptr);

    LocalSharedDataVO vo;

    // Writes one key and flushes at once.
    void flush(const QString& key, const QVariant& value);
    // Writes several keys and flushes once.
    void flush(const QVariantMap& values);
    // The stored value; invalid when the key is absent or holds no value.
    QVariant getValue(const QString& key) const;
};
