#pragma once

#include <QHash>
#include <QStringList>
#include <QVariantMap>
#include <functional>

#include "platform/runtime/Runtime.h"
#include "platform/ui/ViewMediator.h"

namespace room {

// What both room sequencers do alike: the screen's life cycle, the back key, the orientation
// report, the join chain on the room server, the controls both roles share, leaving and the
// end. A role adds its own transitions in its constructor and fills the hooks.
class RoomChatViewMediator : public ui::ViewMediator {
    Q_OBJECT
public:
    // The values in which the two roles differ within the shared transitions.
    struct RoleTraits {
        QString firstRequest;           // sent on createComplete; starts the session
        QString startRequest;           // sent once the keep-alive has started
        QString startPlayPartner;       // plays the partner's stream for its key
        QString partnerVideoRestarted;  // the role's value of the refreshed-stream answer
        int exitReason = 0;             // the end reason saved when the user leaves
        QStringList fatalFailures;      // beyond the ones both roles share
        QStringList ignoredFailures;    // beyond the ones both roles share
    };

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

    // Orientation names as the body of the orientation report carries them.
    static QString orientationName(runtime::StageOrientation orientation);

protected:
    using Handler = std::function<void(const mvc::Notification&)>;

    RoomChatViewMediator(QString name, ui::View* view, RoleTraits traits);

    // Registers the transition for trigger; a later one for the same name replaces it.
    void on(const QString& trigger, Handler handler);
    // trigger passes its body on unchanged to sent.
    void relay(const QString& trigger, const QString& sent);
    // trigger sends each of names in order, without body.
    void chain(const QString& trigger, const QStringList& names);
    void sendAll(const QStringList& names);
    void passOn(const QString& name, const mvc::Notification& trigger);

    // The leave both roles share: save the reason, stop the keep-alive and streams, ask the
    // server to end the chat.
    void leave();
    // Stops everything and shows the end screen, once per run.
    void runFatalPath();
    // Asks for the end screen; a run shows it once whichever path gets there first.
    void showEndView();

    // Called on createComplete before anything is subscribed or sent.
    virtual void prepareScreen() {}
    // The orientation report; a role may add keys.
    virtual QVariantMap orientationReport(const QString& before, const QString& after) const;
    // The video view that turns the own camera, for the chat-info answer of a resize.
    virtual QString orientationTarget(const mvc::Notification& answer) const = 0;
    // Sent between stopping the streams and the end request of a leave.
    virtual void beforeEndRequest() {}
    // Sent after the keep-alive start that follows the own add-client record.
    virtual void afterOwnRecordAdded() {}

private:
    void registerSharedTransitions();
    // The regular end once the server is done with the member (or refused to be): timers,
    // connection and devices off, then the end screen; once per run.
    void endLocally();

    void onCreateComplete();
    void onStageResized(const QSize& afterSize);
    void viewRemoved() override;

    RoleTraits traits_;
    QStringList interests_;
    QHash<QString, Handler> handlers_;
    runtime::StageOrientation beforeOrientation_ = runtime::StageOrientation::Portrait;
    bool fatalPathRun_ = false;
    bool endedLocally_ = false;
    bool endViewShown_ = false;
};

}  // namespace room
