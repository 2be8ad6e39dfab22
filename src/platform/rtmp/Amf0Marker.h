/*
 * Gives the type bytes that open AMF0 values, and ObjectEnd, which closes a property list, as an
 * unscoped enum that compares directly with raw bytes.
 */
#pragma once

#include <QtGlobal>

namespace rtmp::Amf0Marker {

enum : quint8 {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    MovieClip = 0x04,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    EcmaArray = 0x08,
    ObjectEnd = 0x09,
    StrictArray = 0x0A,
    Date = 0x0B,
    LongString = 0x0C,
    Unsupported = 0x0D,
    RecordSet = 0x0E,
    XmlDocument = 0x0F,
    TypedObject = 0x10,
    AvmPlus = 0x11,
};

}  // namespace rtmp::Amf0Marker
