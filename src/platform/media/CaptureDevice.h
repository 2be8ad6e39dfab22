#pragma once

#include <QObject>
#include <QString>

#include "platform/media/DevicePermission.h"

namespace media {

// What a camera and a microphone share: their place in the backend's list, the user's
// permission, and one capture that its consumers share.
class CaptureDevice : public QObject {
    Q_OBJECT
public:
    CaptureDevice(int index, QString name, DevicePermission& permission, QObject* parent);

    int index() const { return index_; }
    const QString& name() const { return name_; }

    DevicePermission& permission() const { return permission_; }
    PermissionStatus permissionStatus() const { return permission_.status(); }
    // Nothing captured reaches anyone while permission is not granted.
    bool muted() const { return !permission_.isGranted(); }

    // Capture runs only while some consumer wants it.
    void start();
    void stop();
    bool isActive() const { return active_; }
    // For consumers that share one capture (views, published streams): the first acquire
    // starts it and the last release stops it.
    void acquire();
    void release();
    int consumers() const { return consumers_; }

signals:
    void permissionStatusChanged(media::PermissionStatus status);

protected:
    // Called as capture starts, before the backend is asked for it.
    virtual void captureStarting() {}
    virtual void startCapture() = 0;
    virtual void stopCapture() = 0;

private:
    int index_;
    QString name_;
    DevicePermission& permission_;
    bool active_ = false;
    int consumers_ = 0;
};

}  // namespace media
