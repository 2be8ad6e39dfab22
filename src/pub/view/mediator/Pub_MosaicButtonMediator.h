#pragma once

#include <QPointF>
#include <QPointer>
#include <QSize>

#include "pub/view/component/popup/Pub_MosaicLevelSlider.h"
#include "room/view/mediator/RoomGroupMediator.h"

class Pub_MosaicButton;

// Keeps the mosaic's state and level: the default that each new partner's stream brings, the
// switch on a tap (opening the level slider when none is up) and the slider's levels. Every
// level goes out as the mosaic level; a zero that only means "off" is marked so, and is not
// kept as the next two-shot's starting level. The slider goes with the chat's end, and with
// the room screen when that goes first.
class Pub_MosaicButtonMediator : public room::RoomGroupMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_MosaicButtonMediator");
    static constexpr int MOSAIC_DEACTIVE = 0;
    static constexpr int MOSAIC_ACTIVE = 1;
    static constexpr int DEFAULT_MOSAIC_LEVEL = 80;

    explicit Pub_MosaicButtonMediator(Pub_MosaicButton* button);
    ~Pub_MosaicButtonMediator() override;

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

    int mosaicState() const { return mosaicState_; }
    int sliderValue() const { return sliderValue_; }
    int beforeMosaicLevel() const { return beforeMosaicLevel_; }
    bool isShow() const { return isShow_; }

    // Where the slider goes, in application units: the button's bottom-left corner in stage
    // pixels, kept inside the stage, times the application DPI over the runtime DPI.
    static QPointF sliderPlace(QPoint cornerPx, QSize stagePx, int runtimeDpi);

protected:
    void groupRemoved() override;

private:
    Pub_MosaicButton* button() const;
    void showDefault(const mvc::Notification& notification);
    void onClick();
    void openSlider();
    void removeSlider();
    void sendLevel(bool onlyOff = false);

    int mosaicState_ = MOSAIC_DEACTIVE;
    int sliderValue_ = -1;
    int beforeMosaicLevel_ = 0;
    bool isShow_ = false;
    QPointer<Pub_MosaicLevelSlider> slider_;
};
