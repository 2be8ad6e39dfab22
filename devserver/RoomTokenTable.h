#pragma once

#include <QHash>
#include <QString>
#include <optional>

// The room tokens the web half has handed out, shared with the room half, which admits a
// connection only with one of them.
class RoomTokenTable {
public:
    struct Entry {
        int memberType = 0;
        QString roomHash;
        QString roomUserHash;
        QString hash;  // the member's launch hash, when the connect-info request named one
        QString performerHash = QString();  // a viewer's: the performer's hash its request named
    };

    void grant(const QString& token, const Entry& entry);
    std::optional<Entry> find(const QString& token) const;

private:
    static constexpr qsizetype kMaxTokens = 4096;
    QHash<QString, Entry> entries_;
};
