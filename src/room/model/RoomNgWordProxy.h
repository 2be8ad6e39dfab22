#pragma once

#include <QString>

#include "room/model/RoomRecordProxy.h"
#include "room/model/vo/RoomNgWordVO.h"

namespace room {

// Holds the last NG-word list received and masks those words in typed text.
class RoomNgWordProxy : public RoomRecordProxy<RoomNgWordVO> {
public:
    static inline const QString MASK = QStringLiteral("***");

    using RoomRecordProxy::RoomRecordProxy;

    // Each listed word in list order, every exact occurrence left to right without overlap,
    // becomes MASK; a later word sees the result of the earlier ones. Entries without a word
    // are skipped.
    QString replaceNgWord(const QString& text) const;
};

}  // namespace room
