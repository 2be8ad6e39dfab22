#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace room {

class RoomPopup;

// One row of a popup navigator's table: which notification opens a popup kind, how it is shown,
// what a second request does while one is open, which of the popup's events close it and what
// each sends, and which notifications close it.
struct PopupRoute {
    enum class Placement {
        Centred,   // centred over the active view
        BelowTop,  // at x 0, y 80 of the active view
        Own,       // the popup places itself
    };
    enum class WhenOpen {
        OpenAnother,   // no single-instance rule: another one opens
        Ignore,        // nothing happens
        Refuse,        // `refusal` is sent without a body
        CloseInstead,  // the open one closes and `refusal` is sent
        Renew,         // the open one takes the request (RoomPopup::renew)
    };
    using Factory = std::function<RoomPopup*(const QVariantMap& body)>;
    using Configure = std::function<void(RoomPopup* popup, const QVariantMap& body)>;

    // A popup event that closes the popup; `notification` (none when empty) is sent afterwards,
    // with the popup's data when withData.
    struct Answer {
        QString event{};
        QString notification{};
        bool withData = false;
    };
    // A notification that closes the open popup of the kind; `answer` is sent when not empty.
    struct CloseOn {
        QString notification{};
        QString answer{};
    };

    QString kind{};          // the popup's class name
    QString opens{};         // the notification that asks for it
    Factory make{};          // none until the popup class exists: requests are then ignored
    bool modal = false;
    Placement placement = Placement::BelowTop;
    bool viewWidth = false;  // as wide as the active view when shown
    int height = 0;          // layout units; 0 keeps the popup's own height
    bool setsNavigator = true;
    bool setsData = false;   // the request's body becomes the popup's data
    QString trigger{};         // added to data as "trigger"; answers with data go out only for it
    WhenOpen whenOpen = WhenOpen::OpenAnother;
    QString refusal{};
    QStringList refusedWhile{};  // kinds whose open popup refuses the request (with `refusal`)
    QStringList ignoredWhile{};  // kinds whose open popup makes the request do nothing
    QList<Answer> answers{};
    QList<CloseOn> closedBy{};
    Configure configure{};     // texts and the like, before the popup is shown

    bool isSingleInstance() const { return whenOpen != WhenOpen::OpenAnother; }
};

// The factory of a popup class that needs nothing from the request to be constructed.
template <class Popup>
PopupRoute::Factory popupFactory() {
    return [](const QVariantMap&) -> RoomPopup* { return new Popup(); };
}

}  // namespace room
