#pragma once

#include <QString>

namespace http {

// Why a request ended without a usable reply.
struct HttpFault {
    enum class Kind {
        Transport,  // no connection, refused, reset, bad address or scheme
        Status,     // an answer whose HTTP status is not 2xx
        TooLarge,   // the body exceeded the delegate's bound
        Malformed,  // the body is not in the form the caller asked for
    };
    Kind kind = Kind::Transport;
    int status = 0;  // the HTTP status when one arrived
    QString detail;  // for diagnostics; never contains request fields
};

}  // namespace http
