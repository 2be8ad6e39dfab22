#include "platform/http/UrlEncodedForm.h"

#include <QLocale>
#include <QMetaType>

namespace http {

namespace {

QByteArray fieldText(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            // Fixed notation: a service reading decimal text knows nothing of exponents.
            return QByteArray::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
        case QMetaType::Bool:
            return value.toBool() ? "true" : "false";
        case QMetaType::QVariantList:
        case QMetaType::QVariantMap:
        case QMetaType::QStringList:
            return {};
        default:
            return value.toString().toUtf8();
    }
}

}  // namespace

QByteArray UrlEncodedForm::encode(const QVariantMap& fields) {
    QByteArray out;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (!out.isEmpty()) out += '&';
        out += it.key().toUtf8().toPercentEncoding();
        out += '=';
        out += fieldText(it.value()).toPercentEncoding();
    }
    return out;
}

std::optional<QVariantMap> UrlEncodedForm::decode(const QByteArray& body) {
    for (const char c : body) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\r' && c != '\n' && c != '\t') || byte == 0x7f) {
            return std::nullopt;
        }
    }
    QVariantMap fields;
    if (body.trimmed().isEmpty()) return fields;
    if (!body.contains('=')) return std::nullopt;
    for (const QByteArray& pair : body.split('&')) {
        if (pair.isEmpty()) continue;
        const qsizetype eq = pair.indexOf('=');
        const QByteArray name = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        fields.insert(decodeComponent(name), decodeComponent(value));
    }
    return fields;
}

QString UrlEncodedForm::decodeComponent(QByteArray component) {
    component.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(component));
}

}  // namespace http
