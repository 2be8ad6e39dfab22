/*
 * Declares a widget row whose children are built once and whose content follows the record that
 * the base class offers through data().
 */
#pragma once

#include "platform/ui/ItemRenderer.h"

class QLabel;

namespace ui {
class SvgImageView;
}

// A user's row: avatar by sex, handle name and comment. It takes no taps.
class UserInfoItemInfo : public ui::ItemRenderer {
    Q_OBJECT
public:
    // UserListItemInfo paints from these same paths, so the painted list and this row share their
    // pictures.
    static inline const QString MALE_AVATOR = QStringLiteral(":/app/imgs/MaleAvator.svg");
    static inline const QString FEMALE_AVATOR = QStringLiteral(":/app/imgs/FemaleAvator.svg");

    explicit UserInfoItemInfo(QWidget* parent = nullptr);

    QLabel* handleName() const { return handleName_; }
    QLabel* comment() const { return comment_; }
    ui::SvgImageView* avatar() const { return avatar_; }

protected:
    void dataChanged() override;
    QWidget* rendererButton() const { return rendererButton_; }

private:
    QWidget* rendererButton_;
    ui::SvgImageView* avatar_;
    QLabel* handleName_;
    QLabel* comment_;
};
