#pragma once

#include <QString>
#include <QVariantMap>

namespace rtmp {

// Builds the info record of a status event.
inline QVariantMap statusInfo(const QString& code, const QString& level,
                              const QString& description = {}) {
    return {{u"code"_qs, code}, {u"level"_qs, level}, {u"description"_qs, description}};
}

}  // namespace rtmp
