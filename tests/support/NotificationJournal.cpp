/*
 * Puts recorders in place of a core's commands, all feeding one journal. Each notification reaches
 * record(), which stores it and then, if an answer is scripted under its name, sends that answer
 * through the same core. Answers are looked up at that moment, so they may be scripted before or
 * after install().
 */
#include "support/NotificationJournal.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <ostream>

#include "mvc/Facade.h"

class NotificationJournal::RecordingCommand : public mvc::SimpleCommand {
public:
    explicit RecordingCommand(NotificationJournal& journal) : journal_(journal) {}
    void execute(const mvc::Notification& notification) override {
        journal_.record(notification, *facade());
    }

private:
    NotificationJournal& journal_;
};

void NotificationJournal::install(mvc::Facade& core, const QStringList& names) {
    for (const QString& name : names) {
        // The factory keeps a pointer to this journal, so the journal must outlive the core's use
        // of it.
        core.registerCommand(name, QStringLiteral("RecordingCommand"),
                             [this] { return std::make_shared<RecordingCommand>(*this); });
    }
}

void NotificationJournal::answer(const QString& request, const QString& reply) {
    // A later answer for the same request replaces this one.
    answers_.insert(request, {reply, {}, false});
}

void NotificationJournal::answer(const QString& request, const QString& reply,
                                 const QVariantMap& body) {
    answers_.insert(request, {reply, body, true});
}

void NotificationJournal::record(const mvc::Notification& notification, mvc::Facade& core) {
    entries_.push_back({notification.getName(), notification.getBody(), notification.hasBody()});
    const auto it = answers_.constFind(notification.getName());
    if (it == answers_.constEnd()) {
        return;
    }
    // A copy, because sending can re-enter record() or run code that scripts another answer, which
    // could invalidate the iterator.
    const Answer reply = *it;
    if (reply.hasBody) {
        core.sendNotification(reply.name, reply.body);
    } else {
        core.sendNotification(reply.name);
    }
}

QStringList NotificationJournal::names() const {
    QStringList names;
    for (const Entry& entry : entries_) {
        names.append(entry.name);
    }
    return names;
}

int NotificationJournal::count(const QString& name) const {
    return names().count(name);
}

void PrintTo(const NotificationJournal::Entry& entry, std::ostream* os) {
    *os << entry.name.toStdString();
    // An empty body prints as {}, which tells it apart from no body.
    if (entry.hasBody) {
        *os << ' '
            << QJsonDocument(QJsonObject::fromVariantMap(entry.body))
                   .toJson(QJsonDocument::Compact)
                   .toStdString();
    }
}
