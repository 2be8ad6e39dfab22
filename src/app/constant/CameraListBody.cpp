/*
 * Wraps the camera names under a single key and unwraps them again; a body without that key yields
 * an empty list.
 */
#include "app/constant/CameraListBody.h"

namespace {
const QString kCamArray = QStringLiteral("camArray");
}

QVariantMap CameraListBody::of(const QStringList& names) { return {{kCamArray, names}}; }

QStringList CameraListBody::names(const QVariantMap& body) {
    return body.value(kCamArray).toStringList();
}
