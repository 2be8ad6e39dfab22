#pragma once

#include <QColor>
#include <QRadioButton>

namespace ui {

// A radio button drawn as a ring with a filled dot when selected, in the screen's colours.
class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioButton(const QString& text = {}, QWidget* parent = nullptr);

    void setColors(const QColor& ring, const QColor& dot, const QColor& text);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    QColor ring_{0x3A, 0x3F, 0x4A};
    QColor dot_{0xFF, 0x4F, 0x8B};
    QColor text_{Qt::white};
};

}  // namespace ui
