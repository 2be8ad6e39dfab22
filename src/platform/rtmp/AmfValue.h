#pragma once

#include <QVariant>

#include "platform/rtmp/MixedArray.h"
#include "platform/rtmp/TypedObject.h"

// How AMF values map onto QVariant:
//   undefined -> invalid QVariant, null -> QVariant::fromValue(nullptr), boolean -> bool,
//   AMF3 integer -> int, number/double -> double, string/XML -> QString,
//   anonymous object / ECMA array -> QVariantMap, strict/dense array -> QVariantList,
//   array with an associative part -> MixedArray, typed object -> TypedObject,
//   byte array -> QByteArray, date -> QDateTime (UTC).
namespace rtmp::amf {

// Bounds that the decoders enforce on untrusted input.
constexpr int kMaxDepth = 64;
constexpr qsizetype kMaxElements = 1 << 20;
// The date range of the format's source language: 10^8 days either side of the epoch.
constexpr double kMaxDateMillis = 8.64e15;

inline QVariant null() {
    return QVariant::fromValue(nullptr);
}
inline bool isNull(const QVariant& v) {
    return v.metaType().id() == QMetaType::Nullptr;
}

}  // namespace rtmp::amf
