/*
 * Ties entry names to fields through one table of member pointers, so a field can be set by name
 * without a branch for each, and reads numbers out of the stored text on demand.
 */
#include "app/model/vo/XMLDataVO.h"

#include <limits>

// The size must match the rows: a row too few would leave a null name, which compares equal to an
// empty entry name, with a null member behind it.
const std::array<XMLDataVO::Field, 17>& XMLDataVO::fields() {
    static const std::array<Field, 17> table{{
        {"rtmpUrl", &XMLDataVO::rtmpUrl},
        {"webUrl", &XMLDataVO::webUrl},
        {"objectEncoding", &XMLDataVO::objectEncoding},
        {"videoWidth", &XMLDataVO::videoWidth},
        {"videoHeight", &XMLDataVO::videoHeight},
        {"videoFps", &XMLDataVO::videoFps},
        {"videoBandwidth", &XMLDataVO::videoBandwidth},
        {"videoQuality", &XMLDataVO::videoQuality},
        {"pollingInterval", &XMLDataVO::pollingInterval},
        {"micGain", &XMLDataVO::micGain},
        {"micRate", &XMLDataVO::micRate},
        {"micSilenceLevel", &XMLDataVO::micSilenceLevel},
        {"micSilenceTimeout", &XMLDataVO::micSilenceTimeout},
        {"version", &XMLDataVO::version},
        {"micEncoding", &XMLDataVO::micEncoding},
        {"micLoopback", &XMLDataVO::micLoopback},
        {"micSetUseEchoSuppression", &XMLDataVO::micSetUseEchoSuppression},
    }};
    return table;
}

QString* XMLDataVO::field(const QString& name) {
    for (const Field& f : fields()) {
        if (name == QLatin1String(f.name)) return &(this->*f.member);
    }
    return nullptr;
}

int XMLDataVO::numberOf(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace()) ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    // Held wider than int and clamped, so a long run of digits cannot overflow.
    qint64 value = 0;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        // The cap is one above the int maximum, so "-99999999999" stops at 2147483648 and negates
        // to exactly the int minimum; without the minus sign the return brings it down to
        // 2147483647.
        value = qMin<qint64>(value * 10 + (text.at(i).unicode() - u'0'),
                             qint64(std::numeric_limits<int>::max()) + 1);
    }
    if (negative) value = -value;
    return int(qBound(qint64(std::numeric_limits<int>::min()), value,
                      qint64(std::numeric_limits<int>::max())));
}
