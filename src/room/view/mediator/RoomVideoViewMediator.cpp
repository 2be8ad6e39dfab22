/*
 * Runs one stored step per notification name on a room's video box. The two on() overloads fill
 * the step table and the interest list together, and handleNotification looks up the name and runs
 * its step only while the box exists, so the steps use video() unchecked. Values from notification
 * bodies pass through rotationIn, sizeIn and cameraIndexIn, which turn unusable input into
 * nullopt. Steps that announce a change call report() last, so that it reads the state after the
 * change.
 */
#include "room/view/mediator/RoomVideoViewMediator.h"

#include <cmath>

#include "component/VideoBase.h"
#include "component/VideoSurface.h"
#include "platform/media/Camera.h"
#include "platform/rtmp/NetStream.h"
#include "platform/runtime/StartMarks.h"
#include "room/constant/RoomAppConst.h"
#include "room/view/RoomVideoView.h"

namespace room {

namespace {

// A missing or differently typed "cam" gives a null pointer, which the attach steps pass on just
// as they do to detach.
media::Camera* cameraIn(const mvc::Notification& n) {
    return qvariant_cast<media::Camera*>(n.value(QStringLiteral("cam")));
}

rtmp::NetStream* streamIn(const mvc::Notification& n) {
    return qvariant_cast<rtmp::NetStream*>(n.value(QStringLiteral("stream")));
}

// Text is converted too, so "90" gives 90. The finite check is needed besides ok, because Qt also
// converts the texts "nan" and "inf" successfully.
std::optional<double> finiteNumber(const QVariant& value) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number)) return std::nullopt;
    return number;
}

// The runtime tells portrait from landscape; anything else is undetermined.
std::optional<bool> isLandscape(const QVariant& orientation) {
    const QString name = orientation.toString();
    if (name == RoomAppConst::STAGE_ORIENTATION_LANDSCAPE) return true;
    if (name == RoomAppConst::STAGE_ORIENTATION_PORTRAIT) return false;
    return std::nullopt;
}

}  // namespace

RoomVideoViewMediator::RoomVideoViewMediator(QString name, RoomVideoView* view, QString reportName)
    : Mediator(std::move(name), view), reportName_(std::move(reportName)) {
    connect(view, &RoomVideoView::removeFromNavigator, this, &RoomVideoViewMediator::onViewRemoved);
    connect(view, &QObject::destroyed, this, &RoomVideoViewMediator::onViewRemoved);
}

RoomVideoView* RoomVideoViewMediator::video() const {
    return qobject_cast<RoomVideoView*>(getViewComponent());
}

// Registering a name again replaces its step but lists the interest only once. Entries must be
// made before listNotificationInterests is read, or the name will be missing from the list it
// returns.
void RoomVideoViewMediator::on(const QString& notification, Step step) {
    if (!steps_.contains(notification)) interests_.append(notification);
    steps_.insert(notification, std::move(step));
}

void RoomVideoViewMediator::on(const QString& notification, StepMember step) {
    // Binds the member to this object, so both kinds of step sit in the same table and are called
    // alike.
    on(notification, [this, step](const mvc::Notification& n) { (this->*step)(n); });
}

QStringList RoomVideoViewMediator::listNotificationInterests() const {
    return interests_;
}

void RoomVideoViewMediator::handleNotification(const mvc::Notification& notification) {
    const auto step = steps_.constFind(notification.getName());
    // A step can rely on a live box because of this check; calling one by another route needs the
    // same check first.
    if (step != steps_.constEnd() && video()) (*step)(notification);
}

void RoomVideoViewMediator::onViewRemoved() {
    if (removed_) return;
    // Leaving the navigator may be followed by destruction; the flag lets only the first of the
    // two signals remove the mediator.
    removed_ = true;
    if (QObject* view = getViewComponent()) view->disconnect(this);
    removeSelf();
}

std::optional<double> RoomVideoViewMediator::rotationIn(const QVariantMap& body) {
    if (!body.contains(QStringLiteral("rotation"))) return std::nullopt;
    const auto rotation = finiteNumber(body.value(QStringLiteral("rotation")));
    // The remainder decides: 450 leaves 0 and passes, as do 0 and -90, while 100 leaves 10 and is
    // refused. The value is returned as given, not reduced to a single full turn.
    if (!rotation || std::fmod(*rotation, 90.0) != 0) return std::nullopt;
    return *rotation;
}

std::optional<QSizeF> RoomVideoViewMediator::sizeIn(const QVariantMap& body) {
    const auto width = finiteNumber(body.value(QStringLiteral("cam_width")));
    const auto height = finiteNumber(body.value(QStringLiteral("cam_height")));
    // The sides stand or fall together: a width of 640 with a height of 0 or none gives no size at
    // all.
    if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    return QSizeF(*width, *height);
}

std::optional<int> RoomVideoViewMediator::cameraIndexIn(const QVariantMap& body) {
    const auto index = finiteNumber(body.value(QStringLiteral("cam_index")));
    // A fraction is refused instead of rounded: "1" and 1.0 both give 1, but 1.5 gives nothing.
    if (!index || *index != std::trunc(*index)) return std::nullopt;
    return int(*index);
}

// Does nothing when the subclass gave an empty report name, so shared steps can call it for any
// box.
void RoomVideoViewMediator::report() {
    if (reportName_.isEmpty()) return;
    RoomVideoView* v = video();
    sendNotification(reportName_, {{QStringLiteral("rotation"), v->rotate()},
                                   {QStringLiteral("cam_width"), v->sourceWidth()},
                                   {QStringLiteral("cam_height"), v->sourceHeight()}});
}

void RoomVideoViewMediator::showView(const mvc::Notification&) {
    video()->show();
}

void RoomVideoViewMediator::hideView(const mvc::Notification&) {
    video()->hide();
}

void RoomVideoViewMediator::attachOwnCamera(const mvc::Notification& n) {
    video()->attachCamera(nullptr);
    video()->attachCamera(cameraIn(n));
}

void RoomVideoViewMediator::attachOwnCameraAfterStream(const mvc::Notification& n) {
    // The stream is detached before the camera goes in; a missing or unusable rotation leaves the
    // box's rotation alone.
    video()->attachNetStream(nullptr);
    video()->attachCamera(cameraIn(n));
    if (const auto rotation = rotationIn(n.getBody())) video()->rotateVideo(*rotation);
}

void RoomVideoViewMediator::switchCamera(const mvc::Notification& n, bool halfTurn) {
    attachOwnCamera(n);
    // The half turn is added to the current rotation, so a box at 90 is asked for 270. It comes
    // before the report, which must carry the new value.
    if (halfTurn) video()->rotateVideo(video()->rotate() + 180);
    report();
}

void RoomVideoViewMediator::quarterTurn(const mvc::Notification&) {
    video()->rotateVideo();
    report();
}

void RoomVideoViewMediator::attachStream(const mvc::Notification& n) {
    video()->attachNetStream(streamIn(n));
    runtime::StartMarks::markFirst(video()->base(), &component::VideoBase::framePainted,
                                   "partner-picture");
}

void RoomVideoViewMediator::attachStreamAfterCamera(const mvc::Notification& n) {
    video()->attachCamera(nullptr);
    attachStream(n);
}

// The partner's own report: each value that is unusable leaves what the box has.
void RoomVideoViewMediator::takePartnerInfo(const mvc::Notification& n) {
    // Size and rotation are judged separately: a body with a height of 0 and a rotation of 90
    // still turns the picture. Unlike setRotation, this step sends no report back.
    if (const auto size = sizeIn(n.getBody())) video()->setVideoSize(size->width(), size->height());
    if (const auto rotation = rotationIn(n.getBody())) video()->rotateVideo(*rotation);
}

void RoomVideoViewMediator::setRotation(const mvc::Notification& n) {
    const auto rotation = rotationIn(n.getBody());
    // An unusable rotation ends the step before the report, so nothing is announced when nothing
    // was turned.
    if (!rotation) return;
    video()->rotateVideo(*rotation);
    report();
}

void RoomVideoViewMediator::clearAtEndOfChat(const mvc::Notification&) {
    // Both sources are detached, whichever was in use, and then the video surface is hidden if
    // there is one.
    video()->attachCamera(nullptr);
    video()->attachNetStream(nullptr);
    if (component::VideoSurface* vid = video()->vid()) vid->hide();
}

// Between portrait and landscape the picture turns a quarter against the device, which way
// depending on the camera; other changes leave it as it is.
void RoomVideoViewMediator::turnWithDevice(const mvc::Notification& n) {
    const auto before = isLandscape(n.value(QStringLiteral("before_orientation")));
    const auto after = isLandscape(n.value(QStringLiteral("after_orientation")));
    // An unknown orientation on either side, or the same one on both, ends the step with neither
    // turn nor report.
    if (!before || !after || *before == *after) return;
    const std::optional<int> index = cameraIndexIn(n.getBody());
    int turn = 0;
    // Going from portrait to landscape, camera 1 turns by 90 and camera 0 by -90. On the way back
    // camera 1 turns by -90 and camera 0 by 90, so a picture that started at 0 is at 0 again.
    if (!*before) {
        turn = index == 1 ? 90 : index == 0 ? -90 : 0;
    } else {
        turn = index == 1 ? -90 : 90;
    }
    if (turn != 0) video()->rotateVideo(video()->rotate() + turn);
    report();
}

}  // namespace room
