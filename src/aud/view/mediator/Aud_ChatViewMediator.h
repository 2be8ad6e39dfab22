#pragma once

#include "room/view/mediator/RoomChatViewMediator.h"

class Aud_ChatView;

// The viewer's sequencer: version, permissions and settings, then the mode broadcast and the
// join at once; watching in peep mode or a two-shot; leaving and the end screen.
class Aud_ChatViewMediator : public room::RoomChatViewMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_ChatViewMediator");

    explicit Aud_ChatViewMediator(Aud_ChatView* view);

protected:
    QVariantMap orientationReport(const QString& before, const QString& after) const override;
    QString orientationTarget(const mvc::Notification& answer) const override;
    void afterOwnRecordAdded() override;

private:
    void registerStartUp();
    void registerWatching();
    void registerControls();
    void registerEnd();

    void onChatInfo(const mvc::Notification& n);
};
