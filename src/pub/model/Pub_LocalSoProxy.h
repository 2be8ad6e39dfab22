#pragma once

#include <QString>
#include <QVariant>
#include <memory>

#include "mvc/Proxy.h"
#include "platform/store/StoreWriter.h"
#include "pub/model/vo/Pub_LocalSoVO.h"

// The performer's settings kept on the device from one run to the next: the mosaic level.
class Pub_LocalSoProxy : public mvc::Proxy {
public:
    static inline const QString NAME = QStringLiteral("Pub_LocalSoProxy");
    static inline const QString MOSAIC_LEVEL = QStringLiteral("mosaicLevel");

    // Opens the store; writer replaces the device writer (tests make writes fail with it).
    explicit Pub_LocalSoProxy(std::shared_ptr<store::StoreWriter> writer = nullptr);

    Pub_LocalSoVO vo;

    // The stored level as an integer, fraction dropped; -1 when none or not a number.
    int getMosaicLevel() const;
    // Stores the level as an integer (fraction dropped, not a number: 0) and writes at once.
    void setMosaicLevel(const QVariant& level);
    // A failed write is logged and otherwise ignored: the data stays in memory for this run.
    void writeSo();
    bool hasSoProperty(const QString& key) const;
};
