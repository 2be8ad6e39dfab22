#pragma once

#include <QPointer>

#include "platform/media/Microphone.h"
#include "room/view/RoomGroup.h"

// The sound check's level meter: the meter picture over its background, shown only where the
// mask `mic_level_mask` covers it; the mask's width is the microphone's level in percent.
class Pub_MicActivityLevelView : public room::RoomGroup {
    Q_OBJECT
public:
    explicit Pub_MicActivityLevelView(QWidget* parent = nullptr);

    media::Microphone* mic() const { return mic_; }
    void setMic(media::Microphone* mic) { mic_ = mic; }
    // 0 to 100 percent of the meter's width.
    void setMaskPercent(int percent);
    int maskPercent() const { return maskPercent_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeMask();

    QWidget* mask_;
    QPointer<media::Microphone> mic_;
    int maskPercent_ = 0;
};
