/*
 * Converts between message payloads and lists of values. The encoders write the values back to
 * back, while the decoders let decodeValues read the whole payload and then check the leading
 * entries. In the AMF3 forms a zero byte precedes the values. The encoders return only a payload,
 * so the caller has to give the message the matching type id, by which decodeValues decides
 * whether to expect that byte.
 */
#include "platform/rtmp/CommandCodec.h"

#include "platform/rtmp/Amf0Reader.h"
#include "platform/rtmp/Amf0Writer.h"
#include "platform/rtmp/MessageType.h"

namespace rtmp {

QByteArray CommandCodec::encodeCommand(const Command& command, bool amf3) {
    Amf0Writer head;
    head.writeValue(command.name);
    head.writeValue(command.transactionId);
    head.writeValue(command.commandObject);
    // The flag changes the mode for the arguments only; name, transaction id and command object
    // keep the default one.
    Amf0Writer args(amf3 ? Amf0Writer::Mode::Amf3Complex : Amf0Writer::Mode::Plain);
    for (const QVariant& arg : command.args) args.writeValue(arg);
    return (amf3 ? QByteArray(1, '\0') : QByteArray()) + head.data() + args.data();
}

bool CommandCodec::decodeValues(const Message& message, QVariantList& out, QString& error) {
    QByteArray body = message.payload;
    const bool amf3 = message.typeId == MessageType::CommandAmf3 ||
                      message.typeId == MessageType::DataAmf3 ||
                      message.typeId == MessageType::SharedObjectAmf3;
    if (amf3) {
        if (body.isEmpty() || body.at(0) != '\0') {
            error = u"AMF3 message without its format byte"_qs;
            return false;
        }
        // The removal detaches this copy from the shared payload, so the message itself stays
        // unchanged.
        body.remove(0, 1);
    }
    return Amf0Reader::readAll(body, out, error);
}

bool CommandCodec::decodeCommand(const Message& message, Command& out, QString& error) {
    QVariantList values;
    if (!decodeValues(message, values, error)) return false;
    if (values.size() < 2 || values[0].metaType().id() != QMetaType::QString ||
        values[1].metaType().id() != QMetaType::Double) {
        error = u"command without name and transaction id"_qs;
        return false;
    }
    out.name = values[0].toString();
    out.transactionId = values[1].toDouble();
    // A command of just two values is accepted: its object becomes null, and mid(3) below gives an
    // empty argument list.
    out.commandObject = values.size() > 2 ? values[2] : amf::null();
    out.args = values.mid(3);
    return true;
}

QByteArray CommandCodec::encodeData(const QString& name, const QVariantList& args, bool amf3) {
    Amf0Writer writer(amf3 ? Amf0Writer::Mode::Amf3Complex : Amf0Writer::Mode::Plain);
    writer.writeValue(name);
    for (const QVariant& arg : args) writer.writeValue(arg);
    return (amf3 ? QByteArray(1, '\0') : QByteArray()) + writer.data();
}

bool CommandCodec::decodeData(const Message& message, QString& name, QVariantList& args,
                              QString& error) {
    QVariantList values;
    if (!decodeValues(message, values, error)) return false;
    if (values.isEmpty() || values[0].metaType().id() != QMetaType::QString) {
        error = u"data message without a handler name"_qs;
        return false;
    }
    // Removes the name from the list, so that what remains is exactly the arguments.
    name = values.takeFirst().toString();
    args = values;
    return true;
}

}  // namespace rtmp
