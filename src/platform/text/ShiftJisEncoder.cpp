#include "platform/text/ShiftJisEncoder.h"

#include <QStringEncoder>

namespace text {

namespace {

// The wave dash, which Japanese input methods type for "〜": phones write it as the code the
// converter gives only the full-width tilde.
constexpr char16_t kWaveDash = u'\u301C';
const QByteArray kWaveDashCode("\x81\x60", 2);

// The converter's error flag survives resetState(), so each character gets a converter of its own.
QByteArray encodeCharacter(QStringView character) {
    if (character.size() == 1 && character.front() == kWaveDash) {
        return kWaveDashCode;
    }
    QStringEncoder encoder("Shift_JIS");
    if (!encoder.isValid()) {
        // Without a Shift_JIS table only ASCII can be written faithfully.
        const bool ascii = character.size() == 1 && character.front().unicode() < 0x80;
        return ascii ? QByteArray(1, char(character.front().unicode()))
                     : QByteArray(1, ShiftJisEncoder::UNREPRESENTABLE);
    }
    QByteArray bytes = encoder.encode(character);
    if (encoder.hasError() || bytes.isEmpty()) {
        return QByteArray(1, ShiftJisEncoder::UNREPRESENTABLE);
    }
    return bytes;
}

}  // namespace

QByteArray ShiftJisEncoder::encodeUnit(QChar unit) {
    if (unit.isSurrogate()) {
        return QByteArray(1, UNREPRESENTABLE);
    }
    return encodeCharacter(QStringView(&unit, 1));
}

QByteArray ShiftJisEncoder::encode(QStringView text) {
    QByteArray out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pair) {
            out += encodeCharacter(text.sliced(i, 2));
            ++i;
        } else {
            out += encodeUnit(text[i]);
        }
    }
    return out;
}

}  // namespace text
