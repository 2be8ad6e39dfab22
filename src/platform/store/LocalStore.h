#pragma once

#include <QString>
#include <QVariantMap>
#include <memory>

#include "platform/store/StoreWriter.h"

namespace store {

// A named persistent key-value store, read when it is opened and written only on flush.
// Values are kept as JSON: numbers, texts, flags, lists and maps of them survive a restart.
class LocalStore {
public:
    // A store that cannot be read (missing, unreadable, corrupt, oversized) opens empty.
    explicit LocalStore(QString name, QString path = QStringLiteral("/"),
                        std::shared_ptr<StoreWriter> writer = nullptr);

    QVariantMap& data() { return data_; }
    const QVariantMap& data() const { return data_; }

    // Writes the data now; false when the device refused, the file then holding what it held.
    bool flush();

    const QString& filePath() const { return filePath_; }

    // The folder all stores live in, under the app's data location.
    static QString folder();
    // The file of a store: always directly inside folder(), whatever the name and path hold,
    // and a different file for every different name and path.
    static QString fileFor(const QString& name, const QString& path);

    // Larger files are not stores this app wrote, and are not read.
    static constexpr qint64 MAX_FILE_BYTES = 1 << 20;

private:
    QString filePath_;
    std::shared_ptr<StoreWriter> writer_;
    QVariantMap data_;
};

}  // namespace store
