#pragma once

#include <QVariantMap>
#include <QWidget>

namespace ui {

// One row of a ListView, showing one record of the list's data. A row reports its own events
// upwards through the list.
class ItemRenderer : public QWidget {
    Q_OBJECT
public:
    explicit ItemRenderer(QWidget* parent = nullptr) : QWidget(parent) {}

    const QVariantMap& data() const { return data_; }
    void setData(const QVariantMap& data) {
        data_ = data;
        dataChanged();
    }

signals:
    void rendererEvent(const QString& name, const QVariantMap& body);

protected:
    virtual void dataChanged() {}

private:
    QVariantMap data_;
};

}  // namespace ui
