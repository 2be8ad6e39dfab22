#pragma once

#include "room/view/popup/RoomPopup.h"

class Pub_CheckSoundButton;
class Pub_MicActivityLevelView;

// The sound check of the preparation: the microphone's level meter and the speaker check on
// one picture, 84 below the top of the active view and centred across it.
class Pub_SoundDeviceSettingPopup : public room::RoomPopup {
    Q_OBJECT
public:
    explicit Pub_SoundDeviceSettingPopup(QWidget* parent = nullptr);

    void resetPosition();
    Pub_MicActivityLevelView* meter() const { return meter_; }
    Pub_CheckSoundButton* checkSoundButton() const { return checkSound_; }

protected:
    void initialize() override;
    void applyLayoutRule() override { resetPosition(); }
    void paintEvent(QPaintEvent* event) override;

private:
    Pub_MicActivityLevelView* meter_;
    Pub_CheckSoundButton* checkSound_;
};
