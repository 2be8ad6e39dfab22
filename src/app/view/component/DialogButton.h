#pragma once

#include "app/view/AppLook.h"
#include "platform/ui/PillButton.h"

class QLabel;

// A dialog's button whose text is a label of its own (named after the button plus _label).
class DialogButton : public ui::PillButton {
    Q_OBJECT
public:
    DialogButton(const QString& name, const QString& text, QWidget* parent,
                 AppLook::Kind kind = AppLook::Kind::Primary);

    QLabel* label() const { return label_; }
    // Puts the record's label on the button when it has one.
    static void applyLabel(QLabel* label, const QVariant& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* label_;
};
