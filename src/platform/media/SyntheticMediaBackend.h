/*
 * Declares a media backend whose devices and permissions follow a script fixed at construction.
 * The public side answers what is supported and lets a caller reach the scripted permissions and
 * the list of sounds played; the protected side makes the devices and channels.
 */
#pragma once

#include <QStringList>

#include "platform/media/MediaBackend.h"
#include "platform/media/ScriptedPermission.h"

namespace media {

// Test-pattern cameras, tone microphones, scripted permissions and silent timed sounds;
// needs no device at all.
class SyntheticMediaBackend : public MediaBackend {
    Q_OBJECT
public:
    // Its defaults describe a working setup with two cameras and one microphone, so a caller
    // changes just the fields it cares about.
    struct Script {
        QStringList cameraNames{QStringLiteral("Synthetic Front"),
                                QStringLiteral("Synthetic Back")};
        QStringList microphoneNames{QStringLiteral("Synthetic Microphone")};
        // Turning this off also empties cameraNames(), whatever names are set above;
        // microphoneSupported does the same for microphones.
        bool cameraSupported = true;
        bool microphoneSupported = true;
        ScriptedPermission::Script cameraPermission;
        ScriptedPermission::Script microphonePermission;
        double toneHz = 440.0;
        // Fraction of full scale at gain 50.
        double toneAmplitude = 0.5;
    };

    SyntheticMediaBackend();
    explicit SyntheticMediaBackend(const Script& script);

    bool isCameraSupported() const override { return script_.cameraSupported; }
    QStringList cameraNames() const override;
    bool isMicrophoneSupported() const override { return script_.microphoneSupported; }
    QStringList microphoneNames() const override;

    // Returns a reference to the permission the backend itself uses, so changes made through it
    // affect that backend's devices.
    ScriptedPermission& scriptedPermission(DeviceKind kind) const;
    // Every sound asked to play, in order, also those still playing.
    const QList<QUrl>& playedSounds() const { return playedSounds_; }

protected:
    std::unique_ptr<Camera> createCamera(int index, const QString& name,
                                         DevicePermission& permission) override;
    std::unique_ptr<Microphone> createMicrophone(int index, const QString& name,
                                                 DevicePermission& permission) override;
    SoundChannel* createChannel(const QUrl& source, double volume, int loops) override;

private:
    Script script_;
    // Grows with each sound that gets a channel and is not cleared here.
    QList<QUrl> playedSounds_;
};

}  // namespace media
