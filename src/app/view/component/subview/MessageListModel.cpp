/*
 * Holds chat lines as a flat list for item views. setLines() replaces them and append() adds one,
 * both converting maps through lineOf(); record() turns a line back into a map with the same keys.
 */
#include "app/view/component/subview/MessageListModel.h"

namespace {
const QString kMessage = QStringLiteral("message");
const QString kBackgroundColor = QStringLiteral("backgroundColor");
}  // namespace

int MessageListModel::rowCount(const QModelIndex& parent) const {
    // Lines have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(lines_.size());
}

QVariant MessageListModel::data(const QModelIndex& index, int role) const {
    // Also turns away indexes of other models and rows out of range, which makes the access below
    // valid.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Line& line = lines_[size_t(index.row())];
    switch (role) {
        case MessageRole:
            return line.message;
        case BackgroundColorRole:
            return line.backgroundColor;
        default:
            return {};
    }
}

void MessageListModel::setLines(const QVariantList& lines) {
    beginResetModel();
    lines_.clear();
    lines_.reserve(size_t(lines.size()));
    for (const QVariant& line : lines) lines_.push_back(lineOf(line.toMap()));
    endResetModel();
}

void MessageListModel::append(const QVariantMap& line) {
    const int row = rowCount();
    // Both ends are inclusive: with 3 lines present, the new row is 3 to 3. This has to come
    // before the list grows.
    beginInsertRows({}, row, row);
    lines_.push_back(lineOf(line));
    endInsertRows();
}

QVariantMap MessageListModel::record(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    const Line& line = lines_[size_t(row)];
    return {{kMessage, line.message}, {kBackgroundColor, line.backgroundColor}};
}

MessageListModel::Line MessageListModel::lineOf(const QVariantMap& record) {
    // A missing message becomes an empty string, and a missing colour stays an invalid QVariant.
    return {record.value(kMessage).toString(), record.value(kBackgroundColor)};
}
