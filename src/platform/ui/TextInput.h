#pragma once

#include <QLineEdit>

namespace ui {

// A single-line text input that reports gaining and losing the focus and carries its text
// colour as a value, as a screen sets it.
class TextInput : public QLineEdit {
    Q_OBJECT
public:
    explicit TextInput(QWidget* parent = nullptr);

    void setTextColor(const QString& color);
    const QString& textColor() const { return textColor_; }

signals:
    void focusIn();
    void focusOut();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString textColor_;
};

}  // namespace ui
