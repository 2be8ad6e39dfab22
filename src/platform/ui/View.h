#pragma once

#include <QVariant>
#include <QWidget>

namespace ui {

class ViewNavigator;

// A full-screen view of the navigator. It announces createComplete once it has been built
// and shown, and removeFromNavigator when it leaves the stage (possibly more than once).
class View : public QWidget {
    Q_OBJECT
public:
    explicit View(QWidget* parent = nullptr) : QWidget(parent) {}

    const QVariant& data() const { return data_; }
    void setData(const QVariant& data) { data_ = data; }
    ViewNavigator* navigator() const { return navigator_; }
    void setNavigator(ViewNavigator* navigator) { navigator_ = navigator; }

    // Called by the navigator once the view is on the stage.
    virtual void initialize() {}

signals:
    void createComplete();
    void removeFromNavigator();

private:
    QVariant data_;
    ViewNavigator* navigator_ = nullptr;
};

}  // namespace ui
