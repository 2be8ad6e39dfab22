/*
 * Copies a parsed connect-info document into vo, leaving it to the name table of XMLDataVO which
 * entries count; when a name occurs twice, the later entry wins.
 */
#include "app/model/XMLDataProxy.h"

#include <QDomDocument>
#include <QDomElement>

void XMLDataProxy::read(const QDomDocument& document) {
    const QDomElement root = document.documentElement();
    for (QDomElement entry = root.firstChildElement(QStringLiteral("entry")); !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("entry"))) {
        if (QString* field = vo.field(entry.attribute(QStringLiteral("name")))) {
            *field = entry.attribute(QStringLiteral("value"), QStringLiteral(""));
        }
    }
}
