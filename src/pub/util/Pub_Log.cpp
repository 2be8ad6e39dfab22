/*
 * Each level method turns its tag and parts into one line with format() and streams it to lcPub.
 * While a level is off, its macro skips the whole stream expression, so format() is not even
 * called.
 */
#include "pub/util/Pub_Log.h"

// Fatal as the default threshold leaves every level off until a rule enables it.
Q_LOGGING_CATEGORY(lcPub, "pelivo.pub", QtFatalMsg)

void Pub_Log::debug(const QString& tag, const QStringList& parts) {
    qCDebug(lcPub).noquote() << format(tag, parts);
}

void Pub_Log::info(const QString& tag, const QStringList& parts) {
    qCInfo(lcPub).noquote() << format(tag, parts);
}

void Pub_Log::warn(const QString& tag, const QStringList& parts) {
    qCWarning(lcPub).noquote() << format(tag, parts);
}

void Pub_Log::error(const QString& tag, const QStringList& parts) {
    qCCritical(lcPub).noquote() << format(tag, parts);
}

// With no parts the line still ends in the blank after the bracket.
QString Pub_Log::format(const QString& tag, const QStringList& parts) {
    return u'[' + tag + QStringLiteral("] ") + parts.join(u' ');
}
