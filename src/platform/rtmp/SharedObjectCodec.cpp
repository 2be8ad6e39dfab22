/*
 * Converts shared-object messages to and from their binary payload: a header with name, version
 * and flags, then a run of events, each with a type byte, a 32-bit length and a body. eventData()
 * and readEvent() are counterparts, so a change to one event's body has to be made in both. The
 * length lets the decoder step over event types it does not know. AMF3 messages differ by a
 * leading zero byte and by the mode in which values are written.
 */
#include "platform/rtmp/SharedObjectCodec.h"

#include "platform/rtmp/Amf0Reader.h"
#include "platform/rtmp/Amf0Writer.h"
#include "platform/rtmp/ByteCursor.h"
#include "platform/rtmp/ByteWriter.h"
#include "platform/rtmp/MessageType.h"

namespace rtmp {

namespace {

void writeName(ByteWriter& out, const QString& name) {
    // The length field has 16 bits, so the UTF-8 form is cut to 65535 bytes to keep the written
    // length and the bytes in agreement.
    const QByteArray utf8 = name.toUtf8().left(0xFFFF);
    out.writeU16(quint16(utf8.size()));
    out.writeBytes(utf8);
}

// The length counts UTF-8 bytes, not characters. On truncated input `out` keeps its former value.
bool readName(ByteCursor& in, QString& out) {
    quint16 length = 0;
    QByteArray bytes;
    if (!in.readU16(length) || !in.readBytes(length, bytes)) return false;
    out = QString::fromUtf8(bytes);
    return true;
}

// Builds the body alone; encode() adds the type and length in front, which it can do only once the
// size of the body is known. Use, Release, Clear and UseSuccess have an empty body.
QByteArray eventData(const SharedObjectEvent& event, bool amf3) {
    const auto mode = amf3 ? Amf0Writer::Mode::Amf3Complex : Amf0Writer::Mode::Plain;
    ByteWriter out;
    switch (event.type) {
        case SharedObjectEvent::Change:
        case SharedObjectEvent::RequestChange: {
            writeName(out, event.name);
            Amf0Writer value(mode);
            value.writeValue(event.value);
            out.writeBytes(value.data());
            break;
        }
        case SharedObjectEvent::Success:
        case SharedObjectEvent::Remove:
        case SharedObjectEvent::RequestRemove:
            writeName(out, event.name);
            break;
        case SharedObjectEvent::SendMessage: {
            Amf0Writer values(mode);
            // The handler name goes first as an ordinary AMF value, not in the length-prefixed
            // form of writeName(); readEvent() takes it off the front again.
            values.writeValue(event.name);
            for (const QVariant& arg : event.args) values.writeValue(arg);
            out.writeBytes(values.data());
            break;
        }
        case SharedObjectEvent::Status: {
            Amf0Writer values(mode);
            for (const QVariant& arg : event.args) values.writeValue(arg);
            out.writeBytes(values.data());
            break;
        }
        default:
            break;
    }
    return out.take();
}

// One body may hold several name and value pairs, and each becomes an event of its own: a Change
// body with a=1 and b=2 appends two Change events. An empty body appends none and still succeeds.
bool readPairs(const QByteArray& data, quint8 type, QList<SharedObjectEvent>& out) {
    ByteCursor in(data);
    while (!in.atEnd()) {
        SharedObjectEvent event;
        event.type = type;
        Amf0Reader reader(in);
        // The name precedes its value on the wire, so the order of these two reads matters.
        if (!readName(in, event.name) || !reader.readValue(event.value)) return false;
        out.append(event);
    }
    return true;
}

bool readEvent(quint8 type, const QByteArray& data, QList<SharedObjectEvent>& out) {
    SharedObjectEvent event;
    event.type = type;
    switch (type) {
        case SharedObjectEvent::Change:
        case SharedObjectEvent::RequestChange:
            // Returns directly because readPairs() appends its own events; going on to the append
            // below would add an extra one without a name.
            return readPairs(data, type, out);
        case SharedObjectEvent::Success:
        case SharedObjectEvent::Remove:
        case SharedObjectEvent::RequestRemove: {
            ByteCursor in(data);
            if (!readName(in, event.name)) return false;
            break;
        }
        case SharedObjectEvent::SendMessage: {
            QString ignored;
            // A broadcast without any value, or whose first value is not a string, has no handler
            // name and is refused. The type is checked because toString() would also turn a number
            // into a name.
            if (!Amf0Reader::readAll(data, event.args, ignored) || event.args.isEmpty() ||
                event.args[0].metaType().id() != QMetaType::QString) {
                return false;
            }
            event.name = event.args.takeFirst().toString();
            break;
        }
        case SharedObjectEvent::Status: {
            QString ignored;
            if (!Amf0Reader::readAll(data, event.args, ignored)) return false;
            break;
        }
        case SharedObjectEvent::Use:
        case SharedObjectEvent::Release:
        case SharedObjectEvent::Clear:
        case SharedObjectEvent::UseSuccess:
            break;
        default:
            return true;  // unknown events are skipped
    }
    out.append(event);
    return true;
}

}  // namespace

QByteArray SharedObjectCodec::encode(const SharedObjectMessage& message, bool amf3) {
    ByteWriter out;
    // For an AMF3 message named "a" without events the result is 16 bytes: 1 for the format, 3 for
    // the name and 4 each for version, flags and the zero field. Without AMF3 it is 15.
    if (amf3) out.writeU8(0);
    writeName(out, message.name);
    out.writeU32(message.version);
    out.writeU32(message.persistent ? 1 : 0);
    out.writeU32(0);
    for (const SharedObjectEvent& event : message.events) {
        const QByteArray data = eventData(event, amf3);
        out.writeU8(event.type);
        // The length covers the body only. A Success for "a" has a body of 3 bytes, so the field
        // holds 3 and the whole event takes 8 bytes.
        out.writeU32(quint32(data.size()));
        out.writeBytes(data);
    }
    return out.take();
}

// Events are appended to `out`, so callers pass a fresh message. On failure `out` may be partly
// filled and should be discarded.
bool SharedObjectCodec::decode(const Message& message, SharedObjectMessage& out, QString& error) {
    ByteCursor in(message.payload);
    quint8 format = 0;
    if (message.typeId == MessageType::SharedObjectAmf3 && (!in.readU8(format) || format != 0)) {
        error = u"shared object: missing format byte"_qs;
        return false;
    }
    quint32 flags = 0;
    // The last four header bytes, which encode() writes as zero, are skipped without looking at
    // their value.
    if (!readName(in, out.name) || !in.readU32(out.version) || !in.readU32(flags) || !in.skip(4)) {
        error = u"shared object: truncated header"_qs;
        return false;
    }
    // Only the lowest bit counts: flags 1 and 3 mean persistent, 2 does not.
    out.persistent = (flags & 1) != 0;
    while (!in.atEnd()) {
        quint8 type = 0;
        quint32 length = 0;
        QByteArray data;
        // The body is cut out by its stated length before it is parsed, so reading one event
        // cannot run on into the next.
        if (!in.readU8(type) || !in.readU32(length) || !in.readBytes(qsizetype(length), data)) {
            error = u"shared object: truncated event"_qs;
            return false;
        }
        // The count is tested before the body is parsed, so once `out` holds kMaxEvents events any
        // further record fails the whole message, even one of an unknown type.
        if (out.events.size() >= kMaxEvents || !readEvent(type, data, out.events)) {
            error = u"shared object: malformed event %1"_qs.arg(type);
            return false;
        }
    }
    return true;
}

}  // namespace rtmp
