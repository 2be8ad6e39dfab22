#pragma once

#include "room/view/mediator/ChatLogRecordMediator.h"

class Aud_ChatLogRecord;

// The viewer's chat history: every comment line, shown while the text-chat toggle is on.
class Aud_ChatLogRecordMediator : public room::ChatLogRecordMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_ChatLogRecordMediator");

    explicit Aud_ChatLogRecordMediator(Aud_ChatLogRecord* view);
};
