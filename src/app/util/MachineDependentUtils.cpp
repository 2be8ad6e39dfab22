/*
 * Puts the shared character filter behind the one-to-one mode's own names; the filter rules stay
 * in CharacterFilter, and only replaceChar does its work here.
 */
#include "app/util/MachineDependentUtils.h"

#include "platform/text/CharacterFilter.h"

QString MachineDependentUtils::convertMachineDependent(const QString& text,
                                                       const QString& replacement) {
    return text::CharacterFilter::filter(text, replacement);
}

QList<int> MachineDependentUtils::convertCharCode(const QString& text) {
    return text::CharacterFilter::unitCodes(text);
}

QString MachineDependentUtils::replaceChar(const QString& text, qsizetype index,
                                           const QString& replacement) {
    if (index < 0 || index >= text.size()) {
        return text;
    }
    // Replaces in a copy, as text is const; index 1 of "abc" with "--" gives "a--c", and an empty
    // replacement removes the unit.
    return QString(text).replace(index, 1, replacement);
}

bool MachineDependentUtils::isMachineDependent(int code) {
    return text::CharacterFilter::isMachineDependent(code);
}
