#pragma once

#include <QAbstractListModel>
#include <QVariantMap>
#include <deque>

namespace room {

// The lines of the chat history in arrival order, the newest last; the oldest go once it
// holds its most. A row shows its line's text (plain) and is painted from its markup.
class ChatLogListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { TextRole = Qt::DisplayRole, MarkupRole = Qt::UserRole, LineRole };

    explicit ChatLogListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The lines anew, replacing all.
    void setLines(const QList<QVariantMap>& lines);
    void append(const QVariantMap& line);
    // The line record of a row, as it came.
    QVariantMap line(int row) const;

private:
    struct Row {
        QVariantMap line;
        QString text;
        QString markup;
    };
    static Row rowOf(const QVariantMap& line);

    std::deque<Row> rows_;
};

}  // namespace room
