#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// What the present popup offers from the viewer's present catalogue, and how it reads a
// refusal.
class Aud_PresentCatalogue {
public:
    static constexpr int BUTTON_COUNT = 3;

    struct Offer {
        QString label;        // the price followed by "pt"
        QString presentName;  // what the button sends as `point`
    };

    // One offer per button, in list order; entries after the last button are not offered.
    // Anything but a list counts as an empty one, an entry that is no record as an empty
    // entry. A button without an entry gets no offer (and is not to be pressed).
    static QList<Offer> offers(const QVariant& presentChargePoint);

    // A refusal for too few points: `reason` 7, as a number or as its text.
    static bool isShortage(const QVariantMap& refusal);
};
