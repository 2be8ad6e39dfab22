#pragma once

#include "room/view/RoomGroup.h"

class QLabel;

// The performer's online comment as the server echoes it, shown while the performer waits.
class Pub_OnlineCommentView : public room::RoomGroup {
    Q_OBJECT
public:
    explicit Pub_OnlineCommentView(QWidget* parent = nullptr);

    QLabel* comment() const { return comment_; }
    // The comment in its colour; a colour other than "0x" or "#" and six hex digits keeps the
    // one the label has.
    void setComment(const QString& text, const QString& colour);

private:
    QLabel* comment_;
};
