#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace ui {

// A group of radio buttons: at most one is selected. A button joins with its value and is
// told its selection through its "selected" property. Only a user's pick (pick) reports
// change; selecting by value (setSelectedValue) reports nothing.
class RadioGroup : public QObject {
    Q_OBJECT
public:
    explicit RadioGroup(QObject* parent = nullptr) : QObject(parent) {}

    void addButton(QObject* button, const QVariant& value);
    void removeButton(QObject* button);
    // A tap on button: selects it, deselects the others, reports change with its value. A tap
    // on the selected button leaves it selected and reports nothing.
    void pick(QObject* button);
    void setSelectedValue(const QVariant& value);
    QVariant selectedValue() const;
    QObject* selection() const { return selection_; }

signals:
    void change(const QVariant& value);

private:
    void select(QObject* button);

    struct Member {
        QPointer<QObject> button;
        QVariant value;
    };
    QList<Member> members_;
    QPointer<QObject> selection_;
};

}  // namespace ui
