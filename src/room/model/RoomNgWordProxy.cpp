#include "room/model/RoomNgWordProxy.h"

#include "shared/model/vo/RecordFields.h"
#include "room/util/RoomStringUtil.h"

namespace room {

QString RoomNgWordProxy::replaceNgWord(const QString& text) const {
    QString result = text;
    const QVariantList entries = vo.words.toList();
    for (const QVariant& entry : entries) {
        const QString word = shared::RecordFields::toText(entry.toMap().value(QStringLiteral("ng_word")));
        // One pass per word over the text as it stands: a mask that contains the word, or a
        // replacement that joins pieces into the word again, is never scanned a second time.
        result = RoomStringUtil::replaceTo(result, word, MASK);
    }
    return result;
}

}  // namespace room
