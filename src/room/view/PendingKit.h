#pragma once
// Interim stand-ins for the dialog frame and image button until the kit lands.

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

class PendingDialogBase : public QWidget {
    Q_OBJECT
public:
    explicit PendingDialogBase(QWidget* parent = nullptr) : QWidget(parent) {
        title_ = new QLabel(this);
        title_->setTextFormat(Qt::PlainText);
        title_->setGeometry(24, 0, 600, 80);
        title_->setStyleSheet("color: white; font-size: 32px");
        rect_ = new QWidget(this);
        rect_->setObjectName("rect");
        close_ = new QLabel("X", this);
    }
    void setTitle(const QString& t) { title_->setText(t); }
    QString title() const { return title_->text(); }
    QWidget* rect() const { return rect_; }
    void setRectBottom(int b) { bottom_ = b; }
signals:
    void clickClose();
protected:
    void mousePressEvent(QMouseEvent*) override { emit clickClose(); }
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QWidget::rect(), QColor("#1C1F26")); }
private:
    QLabel* title_;
    QWidget* rect_;
    QLabel* close_;
    int bottom_ = 0;
};
