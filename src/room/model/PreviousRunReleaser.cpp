/*
 * Looks up the named proxies and mediators once, then makes two full passes over them, so that
 * each one's timers are stopped before the first release.
 */
#include "room/model/PreviousRunReleaser.h"

#include <memory>
#include <vector>

#include "mvc/Facade.h"
#include "room/model/ReleasableResource.h"

namespace room {

namespace {

struct Held {
    // Shares ownership, so the raw pointer beside it stays valid even if a release unregisters the
    // object.
    std::shared_ptr<void> owner;
    ReleasableResource* resource;
};

std::vector<Held> collect(mvc::Facade& core, const QStringList& names) {
    std::vector<Held> held;
    for (const QString& name : names) {
        // A proxy wins over a mediator of the same name, even when that proxy is not releasable;
        // unknown names are skipped.
        if (auto proxy = core.retrieveProxy(name)) {
            if (auto* r = dynamic_cast<ReleasableResource*>(proxy.get())) {
                held.push_back({proxy, r});
            }
        } else if (auto mediator = core.retrieveMediator(name)) {
            if (auto* r = dynamic_cast<ReleasableResource*>(mediator.get())) {
                held.push_back({mediator, r});
            }
        }
    }
    return held;
}

}  // namespace

void PreviousRunReleaser::release(mvc::Facade& core, const QStringList& names) {
    const std::vector<Held> held = collect(core, names);
    for (const Held& h : held) {
        h.resource->stopTimersQuietly();
    }
    for (const Held& h : held) {
        h.resource->releaseQuietly();
    }
}

}  // namespace room
