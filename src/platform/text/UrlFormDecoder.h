#pragma once

#include <QStringView>
#include <QVariantMap>

namespace text {

// Decodes a text of URL-encoded form variables, whole and as it stands: no URL parsing, nothing
// cut off, so whatever precedes the first "=" (scheme, host, path) is part of the first name.
//  - The text is split at every "&"; an empty pair (as between "&&") is skipped.
//  - Each pair splits at its first "="; later "=" belong to the value. A pair without "=" is a
//    name with an empty value.
//  - Names and values are percent-decoded as UTF-8, and "+" decodes to a blank, as in form
//    posts; a "+" meant literally arrives as "%2B". A "%" not followed by two hex digits stays
//    as it is; bytes that are not UTF-8 become U+FFFD.
//  - A name given twice keeps its last value.
class UrlFormDecoder {
public:
    // Name to value, every value a QString.
    static QVariantMap decode(QStringView text);
    // Every non-empty pair has its "=": a text that a launch may take as its variables.
    static bool isWellFormed(QStringView text);

private:
    static QString decodeComponent(QStringView component);
};

}  // namespace text
