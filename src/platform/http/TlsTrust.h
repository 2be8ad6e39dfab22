#pragma once

#include <QSslConfiguration>

namespace http {

// The trust every HTTPS request uses: the system's certificate authorities, plus those of the
// PEM file that the setting PELIVO_TRUSTED_CA_FILE names (a local stand-in's own authority).
// Peer and host name are always verified; no setting turns that off.
class TlsTrust {
public:
    static QSslConfiguration configuration();
};

}  // namespace http
