#pragma once

#include <QPointer>

#include "platform/ui/Fade.h"
#include "room/view/RoomGroup.h"

class QSlider;

// The small slider under the mosaic button that sets the mosaic's strength (0 to 100). It
// lives on the popup layer, not in the room screen, and goes away by itself: its mediator
// disables it and fades it out after a while untouched.
class Pub_MosaicLevelSlider : public room::RoomGroup {
    Q_OBJECT
public:
    static inline const QString VALUE_CHANGE = QStringLiteral("valueChange");
    static inline const QString END_FADE_IN = QStringLiteral("end_fade_in");

    explicit Pub_MosaicLevelSlider(QWidget* parent = nullptr);

    int defSliderValue() const { return defSliderValue_; }
    void setDefSliderValue(int level) { defSliderValue_ = level; }

    QSlider* slider() const { return slider_; }
    // Sets the control without raising valueChange.
    void setLevelQuietly(int level);
    // Plays the hide fade on the whole slider; endFadeIn follows when it is done.
    void playHideFade();
    bool isFading() const { return hideFade_ != nullptr; }
    // Back to full opacity, unless the hide fade already runs: that one ends in removal.
    void showFullOpacity();

signals:
    void valueChange(int level);
    void endFadeIn();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSlider* slider_;
    QPointer<ui::Fade> hideFade_;
    int defSliderValue_ = 0;
};
