#pragma once

#include <QHash>
#include <QStringList>
#include <QVariantMap>
#include <vector>

#include "mvc/Command.h"

namespace mvc {
class Facade;
}

// Stands in for every command of a core: writes down each notification as it is sent (a
// command runs before any mediator, so the journal is in send order) and, where a test has
// scripted one, sends the answer the real command would send at once.
class NotificationJournal {
public:
    struct Entry {
        QString name;
        QVariantMap body;
        bool hasBody = false;
        bool operator==(const Entry&) const = default;
    };
    struct Answer {
        QString name;
        QVariantMap body;
        bool hasBody = false;
    };

    // Replaces the core's command for every name in names.
    void install(mvc::Facade& core, const QStringList& names);
    void answer(const QString& request, const QString& reply);
    void answer(const QString& request, const QString& reply, const QVariantMap& body);

    void clear() { entries_.clear(); }
    const std::vector<Entry>& entries() const { return entries_; }
    QStringList names() const;
    int count(const QString& name) const;

private:
    class RecordingCommand;

    void record(const mvc::Notification& notification, mvc::Facade& core);

    std::vector<Entry> entries_;
    QHash<QString, Answer> answers_;
};

void PrintTo(const NotificationJournal::Entry& entry, std::ostream* os);
