#pragma once

#include <QColor>
#include <QPushButton>

namespace ui {

// A wide labelled button drawn as a pill: its fill darkens while pressed and fades when
// disabled, so each state reads at a glance.
class PillButton : public QPushButton {
    Q_OBJECT
public:
    explicit PillButton(const QString& text = {}, QWidget* parent = nullptr);

    void setColors(const QColor& fill, const QColor& pressed, const QColor& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_{0xFF, 0x4F, 0x8B};
    QColor pressed_{0xCC, 0x00, 0x66};
    QColor text_{Qt::white};
};

}  // namespace ui
