#pragma once

#include "room/view/mediator/ChatLogRecordMediator.h"

class Pub_ChatLogRecord;

// The performer's chat history: every comment line, shown while the text-chat toggle is on.
class Pub_ChatLogRecordMediator : public room::ChatLogRecordMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_ChatLogRecordMediator");

    explicit Pub_ChatLogRecordMediator(Pub_ChatLogRecord* view);
};
