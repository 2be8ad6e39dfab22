#pragma once

#include "room/view/mediator/RoomPopupMediator.h"

class Pub_OnlineCommentDialog;

// Lets an online comment go only when it is not blank and fits the room's byte limit; empties
// the input whenever the server broadcasts an online comment.
class Pub_OnlineCommentDialogMediator : public room::RoomPopupMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_OnlineCommentDialogMediator");

    explicit Pub_OnlineCommentDialogMediator(Pub_OnlineCommentDialog* view);

    // Not blank once trimmed, and at most MAX_CHARACTERS_ONLINE_COMMENT Shift_JIS bytes as
    // the room server will receive it (blanks around the text count).
    static bool isSendable(const QString& comment);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

protected:
    void popupCreated() override;
    void popupEvent(const QString& name) override;

private:
    Pub_OnlineCommentDialog* dialog() const;
    void send();
};
