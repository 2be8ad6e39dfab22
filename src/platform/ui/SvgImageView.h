#pragma once

#include <QString>
#include <QWidget>

namespace ui {

// Shows one of the app's vector pictures scaled to the widget, keeping its proportions.
class SvgImageView : public QWidget {
    Q_OBJECT
public:
    explicit SvgImageView(QWidget* parent = nullptr) : QWidget(parent) {}

    void setSource(const QString& resource);
    const QString& source() const { return source_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString source_;
};

}  // namespace ui
