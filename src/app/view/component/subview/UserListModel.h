#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QVariantMap>
#include <vector>

// The users online, row 0 on top, as the online user list shows them. New users go in on top;
// the rows are kept bottom first, so an insertion on top costs the same at any length, and a
// count per client hash answers "already listed?" without a walk through the rows.
class UserListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        HandleNameRole = Qt::DisplayRole,
        CommentRole = Qt::UserRole,
        SexRole,
        ClientHashRole
    };

    explicit UserListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Puts the user records on top, one after the other: the last one ends up in row 0.
    void insertOnTop(const QVariantList& users);
    bool contains(const QString& clientHash) const { return hashCounts_.contains(clientHash); }
    // Removes the first row from the top with this client hash; false when none has it.
    bool removeFirst(const QString& clientHash);
    // The user record of a row: handle_name, comment, sex and client_hash.
    QVariantMap record(int row) const;

private:
    struct User {
        QString handleName;
        QString comment;
        QVariant sex;
        QString clientHash;
    };
    const User& at(int row) const { return users_[users_.size() - 1 - size_t(row)]; }

    std::vector<User> users_;  // bottom row first
    QHash<QString, int> hashCounts_;
};
