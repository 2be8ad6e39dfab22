#pragma once

#include <QPushButton>

// A push button drawn by the present skin that carries named values set at run time
// (QObject properties), such as the present it sends.
class Aud_DataButton : public QPushButton {
    Q_OBJECT
public:
    explicit Aud_DataButton(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
