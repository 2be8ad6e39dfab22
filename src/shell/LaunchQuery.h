#pragma once

#include <QString>
#include <QVariantMap>

namespace shell {

// Decodes the launch query, a text of URL-encoded form variables, whole and as it arrives:
// pairs split at "&", each at its first "=", names and values percent-decoded with "+" as a
// blank. Nothing is cut off, so a scheme or path in front belongs to the first name. A pair
// without "=" has an empty value, empty pairs are skipped and the last of a repeated name wins.
class LaunchQuery {
public:
    static QVariantMap decode(const QString& query);

private:
    static QString decodeComponent(QStringView component);
};

}  // namespace shell
