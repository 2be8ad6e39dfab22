#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantMap>

namespace rtmp {

// An AMF object with a class name (AMF0 typed object, AMF3 object with named traits).
// Anonymous objects decode to a plain QVariantMap instead.
struct TypedObject {
    QString className;
    QVariantMap members;
    bool operator==(const TypedObject&) const = default;
};

}  // namespace rtmp

Q_DECLARE_METATYPE(rtmp::TypedObject)
