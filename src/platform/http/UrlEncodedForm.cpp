/*
 * Turns a map of fields into form-encoded bytes and parses such bytes back into a map. Encoding
 * writes each value as text and then percent-encodes it. Decoding first rejects bytes that cannot
 * be a form, then splits, and only then resolves escapes, so an escaped separator stays part of
 * its value.
 */
#include "platform/http/UrlEncodedForm.h"

#include <QLocale>
#include <QMetaType>

#include <cctype>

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
        // The output holds at least "=" after the first field, even when its key is empty, so this
        // test is enough to place separators.
        if (!out.isEmpty()) out += '&';
        out += it.key().toUtf8().toPercentEncoding();
        out += '=';
        // A space leaves as %20 and a plus as %2B, so the decoder's reading of "+" as a space does
        // not alter values.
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
    // A blank body is a valid form without fields, which differs from the empty optional returned
    // for other text without "=".
    if (body.trimmed().isEmpty()) return fields;
    if (!body.contains('=')) return std::nullopt;
    for (const QByteArray& pair : body.split('&')) {
        if (pair.isEmpty()) continue;
        const qsizetype eq = pair.indexOf('=');
        // "a=b=c" gives the name "a" and the value "b=c"; a piece without "=" becomes a name with
        // an empty value.
        const QByteArray name = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        fields.insert(decodeComponent(name), decodeComponent(value));
    }
    return fields;
}

// Qt's own decoder turns a malformed escape such as "%zz" into an arbitrary byte; here only
// "%" with two hex digits is an escape and anything else stays as written.
QString UrlEncodedForm::decodeComponent(const QByteArray& component) {
    QByteArray bytes;
    bytes.reserve(component.size());
    for (qsizetype i = 0; i < component.size(); ++i) {
        const char c = component[i];
        if (c == '+') {
            bytes += ' ';
        } else if (c == '%' && i + 2 < component.size() &&
                   isxdigit(static_cast<unsigned char>(component[i + 1])) &&
                   isxdigit(static_cast<unsigned char>(component[i + 2]))) {
            bytes +=
                static_cast<char>(QByteArray(component.constData() + i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            bytes += c;
        }
    }
    // UTF-8 is decoded once all bytes are collected, because one character may span several
    // escapes: %C3%A9 is a single letter.
    return QString::fromUtf8(bytes);
}

}  // namespace http
