#pragma once

#include <QStringList>
#include <QVariantMap>

// The camera list record {camArray: the platform's camera names in number order}, from the
// device model through the video chat screen to the camera picker; built and read only here.
struct CameraListBody {
    static QVariantMap of(const QStringList& names);
    static QStringList names(const QVariantMap& body);
};
