#pragma once

#include "pub/constant/Pub_AppConst.h"
#include "pub/view/Pub_SoundAssets.h"
#include "room/view/mediator/RoomClickMediator.h"

// Each tap hands a new instance of the test sound to be played, so taps overlap.
class Pub_CheckSoundButtonMediator : public room::RoomClickMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_CheckSoundButtonMediator");

    explicit Pub_CheckSoundButtonMediator(ui::PointerArea* button)
        : RoomClickMediator(NAME, button, Pub_AppConst::VIEW_PLAY_SOUND_CHECK, [](QWidget*) {
              return QVariantMap{
                  {QStringLiteral("sound"), QVariant::fromValue(Pub_SoundAssets::soundCheck())}};
          }) {}
};
