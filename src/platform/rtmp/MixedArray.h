#pragma once

#include <QMetaType>
#include <QVariantList>
#include <QVariantMap>

namespace rtmp {

// An AMF3 array whose associative part is not empty; a purely dense array decodes to a
// QVariantList instead.
struct MixedArray {
    QVariantMap associative;
    QVariantList dense;
    bool operator==(const MixedArray&) const = default;
};

}  // namespace rtmp

Q_DECLARE_METATYPE(rtmp::MixedArray)
