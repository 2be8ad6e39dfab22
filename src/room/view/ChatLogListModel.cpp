/*
 * Keeps a bounded queue of chat rows whose plain text and markup are built once, on arrival, so
 * that data only hands them out. Changes to the queue sit between the model's begin and end calls,
 * which attached views rely on.
 */
#include "room/view/ChatLogListModel.h"

#include "room/view/ChatLine.h"
#include "room/view/RoomStyle.h"

namespace room {

int ChatLogListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant ChatLogListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Row& row = rows_[size_t(index.row())];
    switch (role) {
        case TextRole:
            return row.text;
        case MarkupRole:
            return row.markup;
        case LineRole:
            return row.line;
        default:
            return {};
    }
}

void ChatLogListModel::setLines(const QList<QVariantMap>& lines) {
    beginResetModel();
    rows_.clear();
    const qsizetype kept = std::min<qsizetype>(lines.size(), RoomStyle::CHAT_HISTORY_MAX_LINES);
    // Only the tail is kept: with a limit of 100 and 130 lines, copying starts at index 30.
    for (qsizetype i = lines.size() - kept; i < lines.size(); ++i) {
        rows_.push_back(rowOf(lines.at(i)));
    }
    endResetModel();
}

void ChatLogListModel::append(const QVariantMap& line) {
    if (rowCount() >= RoomStyle::CHAT_HISTORY_MAX_LINES) {
        const int excess = rowCount() - RoomStyle::CHAT_HISTORY_MAX_LINES;
        // The last row is inclusive, so excess + 1 rows go, making room for the new one. At a
        // limit of 100, 100 rows give an excess of 0: row 0 goes and the insert brings the count
        // back to 100.
        beginRemoveRows({}, 0, excess);
        rows_.erase(rows_.begin(), rows_.begin() + excess + 1);
        endRemoveRows();
    }
    const int row = rowCount();
    beginInsertRows({}, row, row);
    rows_.push_back(rowOf(line));
    endInsertRows();
}

QVariantMap ChatLogListModel::line(int row) const {
    // A row out of range gives an empty record, the same as an empty row does.
    return row < 0 || row >= rowCount() ? QVariantMap() : rows_[size_t(row)].line;
}

// An empty record is an empty row.
ChatLogListModel::Row ChatLogListModel::rowOf(const QVariantMap& line) {
    if (line.isEmpty()) return {};
    return {line, ChatLine::text(line).replace(QLatin1Char('\r'), QLatin1Char('\n')),
            ChatLine::markup(line)};
}

}  // namespace room
