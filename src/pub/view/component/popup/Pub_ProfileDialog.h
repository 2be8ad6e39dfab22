#pragma once

#include "room/view/popup/RoomProfileDialog.h"

// The audience member's card, as the performer sees it.
class Pub_ProfileDialog : public room::RoomProfileDialog {
    Q_OBJECT
public:
    static inline const QString TITLE_COLOR = QStringLiteral("#000000");

    explicit Pub_ProfileDialog(QWidget* parent = nullptr);

    void showProfile(const QVariantMap& reply) override;

protected:
    void initialize() override;
};
