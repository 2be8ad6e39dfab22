/*
 * Walks a settings document and writes the entries it recognises into the device record through Qt
 * property names. A camera entry's name gives a field stem and the tier element above it gives the
 * ending, while a microphone entry's name gives the whole field. Both paths end in storeEntry,
 * which chooses between the flag rule and the general record rule by the property's type. Nothing
 * is reset first, so values already in the record survive a partial document.
 */
#include "room/model/DeviceSettingReader.h"

#include <QHash>
#include <QMetaProperty>

#include "shared/model/vo/RecordFields.h"
#include "room/model/vo/RoomDeviceVO.h"

namespace room {

namespace {

// Entry name to field stem; the tier's name follows the stem.
const QHash<QString, QString>& tierFields() {
    // Entry cam_fps below the high tier gives camFps plus High, so the record field camFpsHigh;
    // the stems must match the record's property names letter by letter.
    static const QHash<QString, QString> fields = {
        {QStringLiteral("cam_width"), QStringLiteral("camWidth")},
        {QStringLiteral("cam_height"), QStringLiteral("camHeight")},
        {QStringLiteral("cam_fps"), QStringLiteral("camFps")},
        {QStringLiteral("cam_bandwidth"), QStringLiteral("camBandwidth")},
        {QStringLiteral("cam_quality"), QStringLiteral("camQuality")},
        {QStringLiteral("cam_keyframe"), QStringLiteral("camKeyFrameInterval")},
    };
    return fields;
}

const QHash<QString, QString>& microphoneFields() {
    static const QHash<QString, QString> fields = {
        {QStringLiteral("mic_gain"), QStringLiteral("micGain")},
        {QStringLiteral("mic_rate"), QStringLiteral("micRate")},
        {QStringLiteral("mic_setUseEchoSuppression"), QStringLiteral("micSetUseEchoSuppression")},
        {QStringLiteral("mic_setLoopBack"), QStringLiteral("micSetLoopBack")},
        {QStringLiteral("mic_codec"), QStringLiteral("micCodec")},
        {QStringLiteral("mic_quality"), QStringLiteral("micQuality")},
        {QStringLiteral("mic_silenceLevel"), QStringLiteral("micSilenceLevel")},
        {QStringLiteral("mic_silenceTimeout"), QStringLiteral("micSilenceTimeout")},
        {QStringLiteral("mic_framesPerPacket"), QStringLiteral("micFramesPerPacket")},
    };
    return fields;
}

// Integers and texts follow the record rules; a flag is true only for the exact text "true",
// which the record rule for flags (any non-empty text) would not give.
void storeEntry(RoomDeviceVO& record, const QString& field, const QString& value) {
    auto ref = shared::RecordFields::of(record);
    const QMetaObject& meta = RoomDeviceVO::staticMetaObject;
    // The index is -1 for a name the record does not declare, and the check below must come before
    // meta.property uses it.
    const int index = meta.indexOfProperty(field.toLatin1().constData());
    if (index >= 0 && meta.property(index).metaType().id() == QMetaType::Bool) {
        // Case counts: "True" or "1" stores false.
        shared::RecordFields::store(ref, field, value == QLatin1String("true"));
    } else {
        shared::RecordFields::store(ref, field, value);
    }
}

}  // namespace

void DeviceSettingReader::read(const QDomDocument& document, RoomDeviceVO& record) {
    const QDomElement root = document.documentElement();
    // A document without a root element leaves the record as it was.
    if (root.isNull()) return;
    const QList<QDomElement> cams = children(root, QStringLiteral("cam"));
    for (const QString& tier :
         {QStringLiteral("high"), QStringLiteral("normal"), QStringLiteral("low")}) {
        const QString suffix = tier.left(1).toUpper() + tier.mid(1);
        for (const QDomElement& cam : cams) {
            for (const QDomElement& element : children(cam, tier)) {
                readTier(element, suffix, record);
            }
        }
    }
    for (const QDomElement& mic : children(root, QStringLiteral("mic"))) {
        readMicrophone(mic, record);
    }
}

void DeviceSettingReader::readTier(const QDomElement& tier, const QString& suffix,
                                   RoomDeviceVO& record) {
    for (const QDomElement& entry : entriesBelow(tier)) {
        // A missing name attribute reads as an empty text, which is not in the table, so the entry
        // is skipped.
        const auto field = tierFields().constFind(entry.attribute(QStringLiteral("name")));
        if (field == tierFields().constEnd()) continue;
        storeEntry(record, *field + suffix, entry.attribute(QStringLiteral("value")));
    }
}

void DeviceSettingReader::readMicrophone(const QDomElement& mic, RoomDeviceVO& record) {
    for (const QDomElement& entry : entriesBelow(mic)) {
        const auto field = microphoneFields().constFind(entry.attribute(QStringLiteral("name")));
        if (field == microphoneFields().constEnd()) continue;
        // An entry without a value attribute still writes: it passes an empty text, which turns a
        // flag to false.
        storeEntry(record, *field, entry.attribute(QStringLiteral("value")));
    }
}

// Finds direct children only, unlike entriesBelow, so a cam or mic nested deeper in the document
// is not read.
QList<QDomElement> DeviceSettingReader::children(const QDomElement& parent, const QString& name) {
    QList<QDomElement> found;
    for (QDomElement child = parent.firstChildElement(name); !child.isNull();
         child = child.nextSiblingElement(name)) {
        found.append(child);
    }
    return found;
}

QList<QDomElement> DeviceSettingReader::entriesBelow(const QDomElement& element) {
    QList<QDomElement> found;
    // Takes entries at any depth below the element, so grouping elements between a tier and its
    // entries do not hide them.
    const QDomNodeList entries = element.elementsByTagName(QStringLiteral("entry"));
    for (int i = 0; i < entries.size(); ++i) {
        found.append(entries.at(i).toElement());
    }
    return found;
}

}  // namespace room
