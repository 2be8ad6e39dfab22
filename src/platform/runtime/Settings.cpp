#include "platform/runtime/Settings.h"

#include <QtGlobal>
#include <array>

namespace runtime {

namespace {

struct Default {
    const char* name;
    const char* value;
};

// {user} in a default stands for the login name, so each user gets an instance of their own.
constexpr std::array kDefaults{
    Default{"PELIVO_DPI", "240"},
    Default{"PELIVO_INSTANCE", "pelivo-{user}"},
    Default{"PELIVO_SERVICE_HOSTS", "pelivo.jp,www.pelivo.jp"},
    Default{"PELIVO_MEDIA", ""},
    Default{"PELIVO_VERSION", PELIVO_VERSION},
    // The one-to-one mode's connect-info host (host[:port], fetched over HTTPS only) and the
    // call server's pass key.
    Default{"PELIVO_CONNECT_INFO_HOST", "call.pelivo.jp"},
    Default{"PELIVO_PASSKEY", "pelivo-call-7Rq2"},
    // A PEM file of certificate authorities trusted for HTTPS besides the system's own
    // (the local stand-in's); it only adds trust and never turns checking off.
    Default{"PELIVO_TRUSTED_CA_FILE", ""},
    // Milliseconds the one-to-one mode waits for the connect info, the call server's connect
    // and each call's answer before it gives the step up as failed.
    Default{"PELIVO_WAIT_TIMEOUT_MS", "15000"},
};

QString defaultOf(const QString& name) {
    for (const Default& entry : kDefaults) {
        if (name == QLatin1String(entry.name)) {
            return QString::fromLatin1(entry.value);
        }
    }
    return {};
}

QString userName() {
    const QString user = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    return user.isEmpty() ? QStringLiteral("user") : user;
}

}  // namespace

QString Settings::text(const QString& name) {
    const QByteArray key = name.toLatin1();
    QString value = qEnvironmentVariableIsSet(key.constData())
                        ? qEnvironmentVariable(key.constData())
                        : defaultOf(name);
    return value.replace(QStringLiteral("{user}"), userName());
}

int Settings::integer(const QString& name) {
    bool ok = false;
    const int value = text(name).trimmed().toInt(&ok);
    return ok ? value : defaultOf(name).toInt();
}

int Settings::positiveInteger(const QString& name) {
    const int value = integer(name);
    return value > 0 ? value : defaultOf(name).toInt();
}

int Settings::dpi() {
    return integer(QStringLiteral("PELIVO_DPI"));
}

QString Settings::instanceName() {
    return text(QStringLiteral("PELIVO_INSTANCE"));
}

}  // namespace runtime
