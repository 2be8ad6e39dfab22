#pragma once

#include <QPointer>
#include <functional>

#include "room/view/popup/RoomPopup.h"

namespace room {

// What both camera balloons share: they stand on the button they were opened from
// (`ownerView`), so that a point 66 units right of their left edge is over the middle of the
// button and their bottom edge lies on its top edge. They place themselves when created and
// again one frame after every resize of the active view.
class CamSettingBalloon : public RoomPopup {
    Q_OBJECT
public:
    static inline const QString CLICK_CLOSE = QStringLiteral("click_close");
    static constexpr int POINTER_X = 66;

    explicit CamSettingBalloon(QWidget* parent = nullptr);

    void setOwnerView(QWidget* owner) { ownerView_ = owner; }
    QWidget* ownerView() const { return ownerView_; }
    // Raises event as the balloon's own.
    void clickClose(const QString& event = CLICK_CLOSE) { emit popupEvent(event); }

    // The navigators' factory: the opening body's `target` becomes the balloon's owner.
    template <class Balloon>
    static std::function<RoomPopup*(const QVariantMap&)> factory() {
        return [](const QVariantMap& body) -> RoomPopup* {
            auto* balloon = new Balloon();
            balloon->setOwnerView(body.value(QStringLiteral("target")).value<QWidget*>());
            return balloon;
        };
    }

    // Stage pixels to layout units: the application DPI over the runtime DPI, as whole numbers.
    static double getScale();
    void resetPosition();

protected:
    void initialize() override;
    void onCreateComplete() override;
    // Before each placement; the publisher's balloon takes its height from its rows here.
    virtual void fitHeight() {}
    // Placement one frame later, with the sizes of that moment.
    void placeNextFrame();

private:
    QPointer<QWidget> ownerView_;
};

}  // namespace room
