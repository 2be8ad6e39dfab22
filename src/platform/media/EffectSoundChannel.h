/*
 * Plays one sound through a QSoundEffect, whose signals decide when the channel finishes.
 */
#pragma once

#include <QSoundEffect>
#include <QUrl>

#include "platform/media/SoundChannel.h"

namespace media {

// A playback through the platform's sound output.
class EffectSoundChannel : public SoundChannel {
    Q_OBJECT
public:
    EffectSoundChannel(const QUrl& source, double volume, int loops, double appVolume,
                       QObject* parent = nullptr);

protected:
    void stopPlayback() override;
    void applyVolume(double volume) override;

private:
    void onStatusChanged();
    void onPlayingChanged();

    QSoundEffect effect_;
    // Set once playing is seen, so a not-playing signal before that does not end the channel.
    bool started_ = false;
};

}  // namespace media
