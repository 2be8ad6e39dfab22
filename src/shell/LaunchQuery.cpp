/*
 * Splits the query before decoding its parts, so an encoded "%26" or "%3D" stays inside its name
 * or value.
 */
#include "shell/LaunchQuery.h"

#include <QByteArray>

namespace shell {

QVariantMap LaunchQuery::decode(const QString& query) {
    QVariantMap record;
    for (QStringView pair : QStringView(query).split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(u'=');
        const QStringView name = equals < 0 ? pair : pair.left(equals);
        const QStringView value = equals < 0 ? QStringView() : pair.mid(equals + 1);
        record.insert(decodeComponent(name), decodeComponent(value));
    }
    return record;
}

QString LaunchQuery::decodeComponent(QStringView component) {
    QByteArray bytes = component.toUtf8();
    // Must come before percent-decoding, which would turn "%2B" into a plus too early: "a%2Bb+c"
    // gives "a+b c".
    bytes.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}

}  // namespace shell
