/*
 * Picks the media backend from a text setting and the presence of capture devices, then builds it.
 * choose() holds the rule without side effects, and create() feeds it the setting and, when
 * needed, the device probe.
 */
#include "platform/media/MediaBackendFactory.h"

#include "platform/runtime/Settings.h"

#include "platform/media/MediaDefaults.h"
#include "platform/media/QtMediaBackend.h"
#include "platform/media/SyntheticMediaBackend.h"

namespace media {

MediaBackendFactory::Choice MediaBackendFactory::choose(const QString& setting,
                                                        bool anyDeviceFound) {
    if (setting.trimmed().compare(MediaDefaults::kSyntheticBackend, Qt::CaseInsensitive) == 0) {
        return Choice::Synthetic;
    }
    return anyDeviceFound ? Choice::Qt : Choice::Synthetic;
}

std::unique_ptr<MediaBackend> MediaBackendFactory::create() {
    const QString setting =
        runtime::Settings::text(QString::fromLatin1(MediaDefaults::kBackendEnv));
    // The device probe is skipped when the setting alone decides.
    const bool forced = choose(setting, true) == Choice::Synthetic;
    // forced was worked out as if a device had been found, so only the setting can make it true.
    if (forced || choose(setting, QtMediaBackend::anyDeviceFound()) == Choice::Synthetic) {
        return std::make_unique<SyntheticMediaBackend>();
    }
    return std::make_unique<QtMediaBackend>();
}

}  // namespace media
