#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

namespace ui {

// A skin's state machine: named states, each belonging to state groups and carrying its own
// property values. A control puts its skin into a state; painting reads the current state's
// values. Entering another state announces stateChanged; entering the current one does nothing.
class Skin : public QObject {
    Q_OBJECT
public:
    struct State {
        QString name;
        QStringList groups;
        QVariantMap values;
    };

    explicit Skin(QObject* parent = nullptr) : QObject(parent) {}

    // The first state added is the skin's starting state.
    void addState(const State& state);
    bool hasState(const QString& name) const;
    // Unknown names are ignored.
    void setCurrentState(const QString& name);
    const QString& currentState() const { return current_; }
    bool isInGroup(const QString& group) const;
    // The current state's value for key; fallback when the state does not set it.
    QVariant value(const QString& key, const QVariant& fallback = {}) const;

signals:
    void stateChanged(const QString& state);

private:
    const State* find(const QString& name) const;

    QVector<State> states_;
    QString current_;
};

}  // namespace ui
