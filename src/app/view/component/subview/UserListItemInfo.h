#pragma once

#include "app/view/component/subview/UserInfoItemInfo.h"

// An online user's row: a tap anywhere on it reports the user as rendererButtonClick with
// userInfo, the selected-user record.
class UserListItemInfo : public UserInfoItemInfo {
    Q_OBJECT
public:
    static inline const QString RENDERER_BUTTON_CLICK = QStringLiteral("rendererButtonClick");

    explicit UserListItemInfo(QWidget* parent = nullptr);

    QVariantMap selectedUser() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
};
