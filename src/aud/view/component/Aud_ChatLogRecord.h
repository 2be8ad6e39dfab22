#pragma once

#include "room/view/ChatLogRecord.h"

// The viewer's chat history.
class Aud_ChatLogRecord : public room::ChatLogRecord {
    Q_OBJECT
public:
    explicit Aud_ChatLogRecord(QWidget* parent = nullptr);
};
