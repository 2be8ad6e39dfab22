#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

Q_DECLARE_LOGGING_CATEGORY(lcPub)

// The publisher's logger. There is no host page and no script bridge on this platform, so its
// lines go to Qt's logging under the category "pelivo.pub", which is off until a logging rule
// turns it on (QT_LOGGING_RULES="pelivo.pub=true" or QLoggingCategory::setFilterRules).
class Pub_Log {
public:
    static void debug(const QString& tag = QString(), const QStringList& parts = {});
    static void info(const QString& tag = QString(), const QStringList& parts = {});
    static void warn(const QString& tag = QString(), const QStringList& parts = {});
    static void error(const QString& tag = QString(), const QStringList& parts = {});

    // "[" + tag + "] " + the parts joined by single blanks.
    static QString format(const QString& tag, const QStringList& parts);
};
