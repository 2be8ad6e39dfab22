#pragma once

#include "room/view/popup/RoomProfileDialog.h"

// The performer's card with her picture, as the viewer sees it.
class Aud_ProfileDialog : public room::RoomProfileDialog {
    Q_OBJECT
public:
    static inline const QString TITLE_COLOR = QStringLiteral("#FF0099");

    explicit Aud_ProfileDialog(QWidget* parent = nullptr);

    void showProfile(const QVariantMap& reply) override;
    // nickname + " (" + age + "歳)", the age exactly as sent; the nickname alone without an
    // age, and the layout's title without a nickname.
    static QString titleOf(const QVariantMap& reply);

protected:
    void initialize() override;
};
