#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>

namespace room {

class RoomDeviceVO;

// Reads the room's settings file into the device record: the entries below cam/high,
// cam/normal and cam/low (children of the root) fill the camera tiers, those below mic the
// microphone. Entries are taken in document order, so a later one wins; unknown names and
// entries anywhere else are ignored, and a field no entry names keeps its value.
class DeviceSettingReader {
public:
    static void read(const QDomDocument& document, RoomDeviceVO& record);

private:
    static void readTier(const QDomElement& tier, const QString& suffix, RoomDeviceVO& record);
    static void readMicrophone(const QDomElement& mic, RoomDeviceVO& record);
    static QList<QDomElement> children(const QDomElement& parent, const QString& name);
    static QList<QDomElement> entriesBelow(const QDomElement& element);
};

}  // namespace room
