#pragma once

#include <QMetaType>
#include <QUrl>

namespace media {

class SoundChannel;

// An embedded sound, by its resource address; cheap to copy and to carry in a QVariant.
class Sound {
public:
    Sound() = default;
    explicit Sound(QUrl source) : source_(std::move(source)) {}

    const QUrl& source() const { return source_; }
    bool isNull() const { return source_.isEmpty(); }

    // Plays through the installed backend; null when the platform gives no playback.
    SoundChannel* play(double volume = 1.0, int loops = 1) const;

private:
    QUrl source_;
};

}  // namespace media

Q_DECLARE_METATYPE(media::Sound)
