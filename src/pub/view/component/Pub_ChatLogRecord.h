#pragma once

#include "room/view/ChatLogRecord.h"

// The performer's chat history.
class Pub_ChatLogRecord : public room::ChatLogRecord {
    Q_OBJECT
public:
    explicit Pub_ChatLogRecord(QWidget* parent = nullptr);
};
