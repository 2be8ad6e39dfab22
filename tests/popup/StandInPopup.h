#pragma once

#include <QLabel>

#include "room/view/mediator/PopupRoute.h"
#include "room/view/popup/RoomPopup.h"

// Stands in for a popup that the table names but whose class this suite does not need: it
// has the parts a navigator touches (a close button's event, `cam_list`, `title`,
// `handle_name`) and counts what it is handed.
class StandInPopup : public room::RoomPopup {
    Q_OBJECT
public:
    StandInPopup() {
        resize(300, 200);
        for (const char* part : {"cam_list", "title", "handle_name"}) {
            (new QLabel(this))->setObjectName(QString::fromLatin1(part));
        }
    }
    void setMessage(const QString& message) override { messageText = message; }
    void renew(const QVariantMap& body) override {
        RoomPopup::renew(body);
        ++renewals;
    }
    void clickClose() { emit popupEvent(QStringLiteral("click_close")); }

    QString messageText;
    int renewals = 0;
};

// The table with every row that has no popup class yet served by stand-ins.
inline QList<room::PopupRoute> withStandIns(QList<room::PopupRoute> routes) {
    for (room::PopupRoute& route : routes) {
        if (!route.make) route.make = room::popupFactory<StandInPopup>();
    }
    return routes;
}
