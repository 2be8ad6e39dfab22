#pragma once

#include <QObject>

namespace media {

// One playback of a sound. It plays at its own volume times the app-wide volume, and
// deletes itself after its end or stop, so holders keep it in a QPointer.
class SoundChannel : public QObject {
    Q_OBJECT
public:
    SoundChannel(double volume, int loops, double appVolume, QObject* parent = nullptr);

    double volume() const { return volume_; }
    int loops() const { return loops_; }
    double effectiveVolume() const { return volume_ * appVolume_; }
    bool isPlaying() const { return playing_; }

    // Ends the playback without soundComplete.
    void stop();
    void setAppVolume(double appVolume);

signals:
    // The last loop played to its end, or the platform could not play the sound at all.
    void soundComplete();

protected:
    virtual void stopPlayback() = 0;
    virtual void applyVolume(double) {}
    void finish();

private:
    double volume_;
    int loops_;
    double appVolume_;
    bool playing_ = true;
};

}  // namespace media
