#pragma once

#include <QList>
#include <QPointer>

#include "mvc/Mediator.h"
#include "platform/ui/ViewNavigator.h"
#include "room/model/ReleasableResource.h"
#include "room/view/mediator/PopupRoute.h"

namespace room {

class RoomPopup;

// A room core's popup navigator: the one place that opens, places, dims, refuses and closes the
// room's popups, driven by its role's table of PopupRoutes (Pub_/Aud_DialogNavigatorMediator.cpp).
// Modal popups dim the screen once (black, 0.4, only while no other modal popup is open) and
// block it; each popup is closed before its answer is sent; the end of the session and a new
// run of the core close every popup without a word. It lives as long as its core.
class RoomDialogNavigatorMediator : public mvc::Mediator, public ReleasableResource {
    Q_OBJECT
public:
    RoomDialogNavigatorMediator(QString name, ui::ViewNavigator* navigator,
                                QList<PopupRoute> routes, QString endView);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;
    // A new run of the core closes what the previous run left open, quietly.
    void releaseQuietly() override { removeAllDialogs(); }

    ui::ViewNavigator* navigator() const { return navigator_; }
    const QList<PopupRoute>& routes() const { return routes_; }
    QList<RoomPopup*> modalDialogs() const;
    QList<RoomPopup*> normalDialogs() const;
    // The open popup of that kind (the first, for kinds that may be open more than once).
    RoomPopup* openPopup(const QString& kind) const;

private:
    void request(int index, const QVariantMap& body);
    bool refuseOrIgnore(const PopupRoute& route);
    RoomPopup* create(int index, const QVariantMap& body);
    void showPopup(RoomPopup* popup, const PopupRoute& route);
    void hidePopup(RoomPopup* popup);
    void removeAllDialogs();
    void closeKind(const QString& kind, const QString& answer);
    void onPopupEvent(RoomPopup* popup, int routeIndex, const QString& event);
    QWidget* owner() const;

    QPointer<ui::ViewNavigator> navigator_;
    QList<PopupRoute> routes_;
    QString endView_;
    QList<QPointer<RoomPopup>> modalDialigs_;
    QList<QPointer<RoomPopup>> normalDialogs_;
};

}  // namespace room
