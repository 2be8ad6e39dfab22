#pragma once

#include <memory>

#include "room/view/mediator/RoomGroupMediator.h"

namespace runtime {
class Timer;
}

class Pub_MosaicLevelSlider;

// Announces every level of the slider as the mosaic level and takes the slider away two
// seconds after its last movement: disabled, faded out, then reported hidden. Its timer stops
// with the slider, so it never fires on one that is gone.
class Pub_MosaicLevelSliderMediator : public room::RoomGroupMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_MosaicLevelSliderMediator");
    static constexpr int REMOVE_SLIDER_COUNT = 2000;

    explicit Pub_MosaicLevelSliderMediator(Pub_MosaicLevelSlider* slider);
    ~Pub_MosaicLevelSliderMediator() override;

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

protected:
    void groupRemoved() override;
    void groupCreated() override;

private:
    Pub_MosaicLevelSlider* slider() const;
    void report();
    void startTimer();
    void onTimer();
    void finish();

    std::unique_ptr<runtime::Timer> removeSliderTimer_;
    QMetaObject::Connection valueChange_;
};
