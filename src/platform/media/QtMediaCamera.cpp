/*
 * Runs a Qt capture session and passes its frames to the Camera base, thinned to about the mode's
 * rate. The constructor wires the camera through the session to the sink, then picks a starting
 * mode. After startCapture, frames reported by the sink go through onFrame, which drops those that
 * come too soon and delivers the rest.
 */
#include "platform/media/QtMediaCamera.h"

#include <QCameraFormat>

#include "platform/media/CaptureModeChooser.h"
#include "platform/media/MediaDefaults.h"

namespace media {

namespace {

// A device running faster than asked is thinned to the asked rate, with slack for jitter.
constexpr double kFrameSlack = 0.85;

}  // namespace

QtMediaCamera::QtMediaCamera(int index, const QCameraDevice& device, DevicePermission& permission,
                             QObject* parent)
    : Camera(index, device.description(), permission, parent), device_(device), camera_(device) {
    session_.setCamera(&camera_);
    session_.setVideoSink(&sink_);
    connect(&sink_, &QVideoSink::videoFrameChanged, this, &QtMediaCamera::onFrame);
    initMode(applyMode(
        {MediaDefaults::kCameraWidth, MediaDefaults::kCameraHeight, MediaDefaults::kCameraFps},
        true));
}

QtMediaCamera::~QtMediaCamera() {
    camera_.stop();
}

Camera::Mode QtMediaCamera::applyMode(const Mode& requested, bool favorArea) {
    const QList<QCameraFormat> formats = device_.videoFormats();
    QList<CaptureModeChooser::Format> candidates;
    for (const auto& f : formats) {
        candidates.append(
            {f.resolution().width(), f.resolution().height(), f.minFrameRate(), f.maxFrameRate()});
    }
    const int best = CaptureModeChooser::choose(candidates, requested.width, requested.height,
                                                requested.fps, favorArea);
    // When the chooser finds no format, the device keeps its current one and the request itself is
    // reported as the mode.
    if (best < 0) return requested;
    // Candidates were appended in the order of formats, so one index serves both lists.
    camera_.setCameraFormat(formats[best]);
    const auto& chosen = candidates[best];
    return {chosen.width, chosen.height, CaptureModeChooser::rateFor(chosen, requested.fps)};
}

void QtMediaCamera::startCapture() {
    // An invalid clock lets the first frame after a start through at once.
    sinceFrame_.invalidate();
    camera_.start();
}

void QtMediaCamera::stopCapture() {
    camera_.stop();
}

void QtMediaCamera::onFrame(const QVideoFrame& frame) {
    const double minGapMs = 1000.0 / fps() * kFrameSlack;
    // At 30 fps the gap is about 28.3 ms: from a 60 fps device the frame after 16 ms is dropped
    // and the one after 33 ms passes. Dropped frames leave the clock running.
    if (sinceFrame_.isValid() && sinceFrame_.elapsed() < minGapMs) return;
    sinceFrame_.start();
    deliverFrame(frame);
}

}  // namespace media

// The meta-object lives with the class, so linking it pulls in no other class's.
#include "moc_QtMediaCamera.cpp"
