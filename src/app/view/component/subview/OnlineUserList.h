#pragma once

#include <QListView>

class UserListItemInfo;
class UserListModel;

// The online user list: the rows of its model painted by UserListItemInfo, made only for what
// is in sight, so that its length costs nothing while it shows or grows. It is dragged as on a
// touch screen; a press lights its row, and a release on the same row is a tap.
class OnlineUserList : public QListView {
    Q_OBJECT
public:
    explicit OnlineUserList(QWidget* parent = nullptr);

    UserListModel* users() const { return users_; }
    int count() const;
    // Where a row is in the viewport; empty while it is out of sight.
    QRect rowRect(int row) const;

signals:
    void rowTapped(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The row painted under a point; the gap below a row belongs to none.
    QModelIndex rowAt(const QPoint& point) const;
    void setPressed(const QModelIndex& row);

    UserListModel* users_;
    UserListItemInfo* rows_;
};
