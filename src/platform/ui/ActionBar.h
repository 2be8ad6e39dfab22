#pragma once

#include <QFrame>

class QLabel;

namespace ui {

// The bar across the top of a screen that shows the screen's title.
class ActionBar : public QFrame {
    Q_OBJECT
public:
    explicit ActionBar(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;

private:
    QLabel* title_;
};

}  // namespace ui
