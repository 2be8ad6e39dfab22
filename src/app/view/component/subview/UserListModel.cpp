/*
 * Keeps the user rows in a vector beside a count of rows per client hash. insertOnTop() and
 * removeFirst() change both between the model's begin and end calls, so that views and persistent
 * indexes follow. The two must stay in step, since contains() reads only the counts. Rows reach
 * the vector through at(), which checks no range, so data() and record() check first.
 */
#include "app/view/component/subview/UserListModel.h"

namespace {
const QString kHandleName = QStringLiteral("handle_name");
const QString kComment = QStringLiteral("comment");
const QString kSex = QStringLiteral("sex");
const QString kClientHash = QStringLiteral("client_hash");
}  // namespace

int UserListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(users_.size());
}

QVariant UserListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const User& user = at(index.row());
    switch (role) {
        case HandleNameRole:
            return user.handleName;
        case CommentRole:
            return user.comment;
        case SexRole:
            return user.sex;
        case ClientHashRole:
            return user.clientHash;
        default:
            return {};
    }
}

void UserListModel::insertOnTop(const QVariantList& users) {
    if (users.isEmpty()) return;
    // The records are appended to the vector, yet rows 0 to n - 1 are announced, because its end
    // is the top of the list.
    beginInsertRows({}, 0, int(users.size()) - 1);
    for (const QVariant& entry : users) {
        const QVariantMap record = entry.toMap();
        User user{record.value(kHandleName).toString(), record.value(kComment).toString(),
                  record.value(kSex), record.value(kClientHash).toString()};
        ++hashCounts_[user.clientHash];
        users_.push_back(std::move(user));
    }
    endInsertRows();
}

bool UserListModel::removeFirst(const QString& clientHash) {
    const auto found = hashCounts_.find(clientHash);
    if (found == hashCounts_.end()) return false;
    for (int row = 0; row < rowCount(); ++row) {
        if (at(row).clientHash != clientHash) continue;
        beginRemoveRows({}, row, row);
        // With 5 rows, row 1 is element 5 - 1 - 1 = 3.
        users_.erase(users_.end() - 1 - row);
        // A hash listed twice stays known to contains() until its second row goes.
        if (--found.value() == 0) hashCounts_.erase(found);
        endRemoveRows();
        return true;
    }
    return false;
}

QVariantMap UserListModel::record(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    const User& user = at(row);
    return {{kHandleName, user.handleName},
            {kComment, user.comment},
            {kSex, user.sex},
            {kClientHash, user.clientHash}};
}
