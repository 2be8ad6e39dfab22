#pragma once

#include <QDomDocument>
#include <QString>
#include <QVariantMap>

namespace http {

// What a successful request hands to its result callback; which members are filled depends
// on the form the caller asked for.
struct HttpReply {
    QString text;           // Form::Text: the body as received
    QVariantMap variables;  // Form::Variables and Form::Text: the decoded fields, all texts
    QDomDocument xml;       // Form::Xml: the parsed document
};

}  // namespace http
