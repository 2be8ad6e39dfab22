#include "platform/store/LocalStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include "platform/store/SaveFileWriter.h"

namespace store {

namespace {

// Everything but letters, digits, "-" and "_" is percent-encoded, so no separator, dot or
// drive letter reaches the file system, and "@" (encoded as %40 elsewhere) can separate the
// path from the name without ambiguity.
QString encodedPart(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toPercentEncoding(QByteArray(), ".~"));
}

// Keeps file names well inside the usual 255-byte limit; "=" never occurs in an encoded name.
constexpr qsizetype kMaxPlainFileName = 200;
const QString kSuffix = QStringLiteral(".json");

QVariantMap readFile(const QString& filePath) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > LocalStore::MAX_FILE_BYTES) {
        return {};
    }
    const QByteArray bytes = file.read(LocalStore::MAX_FILE_BYTES + 1);
    if (bytes.size() > LocalStore::MAX_FILE_BYTES) {
        return {};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return {};
    }
    return document.object().toVariantMap();
}

}  // namespace

LocalStore::LocalStore(QString name, QString path, std::shared_ptr<StoreWriter> writer)
    : filePath_(fileFor(name, path)),
      writer_(writer ? std::move(writer) : std::make_shared<SaveFileWriter>()),
      data_(readFile(filePath_)) {}

bool LocalStore::flush() {
    const QByteArray bytes =
        QJsonDocument(QJsonObject::fromVariantMap(data_)).toJson(QJsonDocument::Compact);
    return writer_->write(filePath_, bytes);
}

QString LocalStore::folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/stores");
}

QString LocalStore::fileFor(const QString& name, const QString& path) {
    QString fileName = encodedPart(path) + u'@' + encodedPart(name);
    if (fileName.size() > kMaxPlainFileName) {
        fileName =
            u'=' +
            QString::fromLatin1(
                QCryptographicHash::hash(fileName.toLatin1(), QCryptographicHash::Sha256).toHex());
    }
    return folder() + u'/' + fileName + kSuffix;
}

}  // namespace store
