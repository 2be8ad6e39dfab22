/*
 * Turns form-encoded text into a map of names and values. decode() cuts the text into pairs and
 * passes both halves of each through decodeComponent(), which gathers raw bytes and reads them as
 * UTF-8 at the end.
 */
#include "platform/text/UrlFormDecoder.h"

namespace text {

namespace {

int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

}  // namespace

QString UrlFormDecoder::decodeComponent(QStringView component) {
    QByteArray bytes;
    bytes.reserve(component.size());
    // Start of the run not yet copied. For "a+b%21", the "+" flushes "a" and moves this to 2; the
    // "%" flushes "b", appends 2 * 16 + 1 = 33, the "!", and moves it to 6.
    qsizetype literalFrom = 0;
    auto flushLiteral = [&](qsizetype to) {
        bytes += component.sliced(literalFrom, to - literalFrom).toUtf8();
    };
    for (qsizetype i = 0; i < component.size(); ++i) {
        const QChar c = component[i];
        if (c == u'+') {
            flushLiteral(i);
            bytes += ' ';
            literalFrom = i + 1;
        } else if (c == u'%' && i + 2 < component.size() && hexValue(component[i + 1]) >= 0 &&
                   hexValue(component[i + 2]) >= 0) {
            flushLiteral(i);
            bytes += char(hexValue(component[i + 1]) * 16 + hexValue(component[i + 2]));
            // Skips the two digits; the loop's own step passes the "%".
            i += 2;
            literalFrom = i + 1;
        }
    }
    flushLiteral(component.size());
    // Converting only now lets a character spread over several escapes, such as "%C3%A9", come out
    // whole.
    return QString::fromUtf8(bytes);
}

bool UrlFormDecoder::isWellFormed(QStringView text) {
    for (QStringView pair : text.tokenize(u'&')) {
        if (!pair.isEmpty() && !pair.contains(u'=')) {
            return false;
        }
    }
    return true;
}

QVariantMap UrlFormDecoder::decode(QStringView text) {
    QVariantMap variables;
    for (QStringView pair : text.tokenize(u'&')) {
        if (pair.isEmpty()) {
            continue;
        }
        const qsizetype eq = pair.indexOf(u'=');
        const QStringView name = eq < 0 ? pair : pair.first(eq);
        // "a=b=c" gives the name "a" and the value "b=c".
        const QStringView value = eq < 0 ? QStringView() : pair.sliced(eq + 1);
        variables.insert(decodeComponent(name), decodeComponent(value));
    }
    return variables;
}

}  // namespace text
