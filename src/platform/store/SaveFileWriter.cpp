#include "platform/store/SaveFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace store {

bool SaveFileWriter::write(const QString& filePath, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(filePath).absolutePath())) {
        return false;
    }
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // Set on the temporary file before any byte is in it, so the content is never readable
    // by others, not even for a moment.
    if (permissions_ && !file.setPermissions(permissions_)) {
        file.cancelWriting();
        return false;
    }
    // An uncommitted save file is discarded, leaving the old file as it was.
    return file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace store
