/*
 * Builds a TLS configuration from Qt's default one, requiring peer verification and adding
 * certificates from an optional PEM file.
 */
#include "platform/http/TlsTrust.h"

#include <QSslCertificate>

#include "platform/runtime/Settings.h"

namespace http {

QSslConfiguration TlsTrust::configuration() {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    const QString file = runtime::Settings::text(QStringLiteral("PELIVO_TRUSTED_CA_FILE"));
    if (!file.isEmpty()) {
        const QList<QSslCertificate> extra = QSslCertificate::fromPath(file, QSsl::Pem);
        if (extra.isEmpty()) qWarning("the trusted CA file holds no certificate; ignored");
        // Adds to the authorities already present instead of replacing them; an empty list changes
        // nothing.
        configuration.addCaCertificates(extra);
    }
    return configuration;
}

}  // namespace http
