#pragma once

#include <QString>
#include <QVariantList>

#include "platform/rtmp/Command.h"
#include "platform/rtmp/Message.h"

namespace rtmp {

// Command and data message payloads. The AMF3 forms (types 17 and 15) begin with a zero byte,
// then AMF0 values in which every non-primitive value is switched to AMF3; the command object
// stays plain AMF0 so that peers that know only AMF0 can read connect records.
class CommandCodec {
public:
    static QByteArray encodeCommand(const Command& command, bool amf3);
    static bool decodeCommand(const Message& message, Command& out, QString& error);

    static QByteArray encodeData(const QString& name, const QVariantList& args, bool amf3);
    // A data message: a handler name (e.g. onMetaData or @setDataFrame), then its values.
    static bool decodeData(const Message& message, QString& name, QVariantList& args,
                           QString& error);

    // The AMF0 values of a command, data or shared-object body, after the AMF3 format byte.
    static bool decodeValues(const Message& message, QVariantList& out, QString& error);
};

}  // namespace rtmp
