#pragma once

#include <QString>

#include "app/model/vo/XMLDataVO.h"
#include "mvc/Proxy.h"

class QDomDocument;

// Holds the connect info of the run.
class XMLDataProxy : public mvc::Proxy {
public:
    static inline const QString NAME = QStringLiteral("XMLDataProxy");

    XMLDataProxy() : mvc::Proxy(NAME) {}

    XMLDataVO vo;

    // Takes each direct `entry` child of the root in document order: a known name sets its
    // field to the entry's `value` (empty text when it has none); other names are ignored, and
    // fields the document does not name keep what they held.
    void read(const QDomDocument& document);
};
