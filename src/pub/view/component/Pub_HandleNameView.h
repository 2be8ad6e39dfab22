#pragma once

#include "room/view/RoomGroup.h"

class QLabel;

// The performer's own handle name.
class Pub_HandleNameView : public room::RoomGroup {
    Q_OBJECT
public:
    explicit Pub_HandleNameView(QWidget* parent = nullptr);

    void setHandleName(const QString& name);
    QString handleName() const;

private:
    QLabel* label_;
};
