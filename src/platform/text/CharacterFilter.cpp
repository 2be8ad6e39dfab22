#include "platform/text/CharacterFilter.h"

#include <algorithm>
#include <iterator>

#include "platform/text/ShiftJisEncoder.h"

namespace text {

namespace {

struct CodeRange {
    int first;
    int last;
};

// JIS X 0208 rows 1 to 8 and 16 to 84 as Shift_JIS codes, bounds included, in ascending order.
constexpr CodeRange kPassingRanges[] = {
    {0x8140, 0x81AC},  // ideographic space, punctuation, symbols
    {0x81B8, 0x81BF},  // set symbols
    {0x81C8, 0x81CE},  // logic symbols
    {0x81DA, 0x81E8},  // mathematical symbols
    {0x81F0, 0x81F7},  // Ångström sign to pilcrow
    {0x81FC, 0x81FC},  // large circle
    {0x824F, 0x8258},  // full-width digits
    {0x8260, 0x8279},  // full-width capitals
    {0x8281, 0x829A},  // full-width small letters
    {0x829F, 0x82F1},  // hiragana
    {0x8340, 0x8396},  // katakana
    {0x839F, 0x83B6},  // Greek capitals
    {0x83BF, 0x8460},  // Greek small letters, Cyrillic capitals
    {0x8470, 0x8491},  // Cyrillic small letters
    {0x849F, 0x84BE},  // box drawing
    {0x889F, 0x9872},  // kanji, level 1
    {0x989F, 0xEAA4},  // kanji, level 2
};

constexpr int kQuestionMark = 0x3F;

}  // namespace

QList<int> CharacterFilter::unitCodes(const QString& text) {
    QList<int> codes;
    codes.reserve(text.size());
    for (QChar unit : text) {
        const QByteArray bytes = ShiftJisEncoder::encodeUnit(unit);
        int code = 0;
        for (char byte : bytes) {
            code = code * 256 + static_cast<unsigned char>(byte);
        }
        codes.append(code);
    }
    return codes;
}

bool CharacterFilter::isMachineDependent(int code) {
    const auto after =
        std::upper_bound(std::begin(kPassingRanges), std::end(kPassingRanges), code,
                         [](int c, const CodeRange& range) { return c < range.first; });
    return after == std::begin(kPassingRanges) || code > std::prev(after)->last;
}

bool CharacterFilter::passes(int code) {
    if (code < 256) {
        return code != kQuestionMark &&
               ((code >= 0x20 && code <= 0x7E) || (code >= 0xA0 && code <= 0xDF));
    }
    return !isMachineDependent(code);
}

QString CharacterFilter::filter(const QString& text, const QString& replacement) {
    const QList<int> codes = unitCodes(text);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (passes(codes[i])) {
            out += text[i];
        } else {
            out += replacement;
        }
    }
    return out;
}

}  // namespace text
