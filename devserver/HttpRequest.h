#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// One parsed HTTP/1.1 request as the devserver's services see it.
struct HttpRequest {
    QByteArray method;
    QString path;                           // percent-decoded, without the query
    QByteArray query;                       // the raw text after "?"
    QHash<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
};
