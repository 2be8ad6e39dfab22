#pragma once

#include <QByteArray>
#include <QVariantMap>

#include <optional>

namespace http {

// application/x-www-form-urlencoded in both directions: request bodies out, reply bodies in.
class UrlEncodedForm {
public:
    // Every key and value is percent-encoded (unreserved characters kept); numbers go as
    // their decimal text, booleans as "true"/"false", lists and maps are not supported and
    // go as empty text.
    static QByteArray encode(const QVariantMap& fields);

    // Splits at "&", then at the first "=", and percent-decodes both sides ("+" is a space).
    // Every value is a QString; a later duplicate name replaces an earlier one. Returns
    // nothing when the bytes are not URL-encoded text: a control byte other than CR, LF or
    // TAB, or a non-empty body without a single "=".
    static std::optional<QVariantMap> decode(const QByteArray& body);

private:
    static QString decodeComponent(const QByteArray& component);
};

}  // namespace http
