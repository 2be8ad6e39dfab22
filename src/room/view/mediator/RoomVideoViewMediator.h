#pragma once

#include <QHash>
#include <QSizeF>
#include <functional>
#include <optional>

#include "mvc/Mediator.h"

namespace room {

class RoomVideoView;

// Drives one video box of a room screen. Each of the four video views has a subclass whose
// table says which notification runs which step; the steps themselves live here once. Turns
// that the table marks are followed by a camera-information report under the subclass's
// report name (none for a box that never reports).
class RoomVideoViewMediator : public mvc::Mediator {
    Q_OBJECT
public:
    using Step = std::function<void(const mvc::Notification&)>;
    using StepMember = void (RoomVideoViewMediator::*)(const mvc::Notification&);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

    RoomVideoView* video() const;

    // A reported rotation that is a finite multiple of a quarter turn; anything else, as sent
    // by a faulty or hostile partner, counts as absent.
    static std::optional<double> rotationIn(const QVariantMap& body);
    // A reported size whose sides are both finite and positive, else absent.
    static std::optional<QSizeF> sizeIn(const QVariantMap& body);
    // A camera index given as a whole number, in figures or as text.
    static std::optional<int> cameraIndexIn(const QVariantMap& body);

protected:
    RoomVideoViewMediator(QString name, RoomVideoView* view, QString reportName);

    void on(const QString& notification, Step step);
    void on(const QString& notification, StepMember step);

    // Steps of the tables.
    void showView(const mvc::Notification&);
    void hideView(const mvc::Notification&);
    // Camera in place of a camera: no turn.
    void attachOwnCamera(const mvc::Notification& n);
    // Camera in place of a stream, turned to the rotation carried along, if any.
    void attachOwnCameraAfterStream(const mvc::Notification& n);
    // A newly picked camera, turned by a half turn when halfTurn says so, then reported.
    void switchCamera(const mvc::Notification& n, bool halfTurn);
    void quarterTurn(const mvc::Notification&);
    void attachStream(const mvc::Notification& n);
    void attachStreamAfterCamera(const mvc::Notification& n);
    void takePartnerInfo(const mvc::Notification& n);
    void setRotation(const mvc::Notification& n);
    void clearAtEndOfChat(const mvc::Notification&);
    void turnWithDevice(const mvc::Notification& n);

private:
    void report();
    void onViewRemoved();

    QString reportName_;
    QHash<QString, Step> steps_;
    QStringList interests_;
    bool removed_ = false;
};

}  // namespace room
