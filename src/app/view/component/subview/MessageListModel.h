#pragma once

#include <QAbstractListModel>
#include <QVariantMap>
#include <vector>

// The chat lines of the video chat, in arrival order, the newest last. A line is
// {message, backgroundColor}; a missing or null colour stands for the row's default.
class MessageListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { MessageRole = Qt::DisplayRole, BackgroundColorRole = Qt::UserRole };

    explicit MessageListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The lines anew, replacing all.
    void setLines(const QVariantList& lines);
    void append(const QVariantMap& line);
    // The line record of a row: message and backgroundColor.
    QVariantMap record(int row) const;

private:
    struct Line {
        QString message;
        QVariant backgroundColor;
    };
    static Line lineOf(const QVariantMap& record);

    std::vector<Line> lines_;
};
