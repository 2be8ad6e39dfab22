#pragma once

#include <QStringList>

namespace mvc {
class Facade;
}

namespace room {

// Releases what the previous run of a room core left open, before a new run registers its
// proxies in place of the old ones.
class PreviousRunReleaser {
public:
    // names: the registered proxies and mediators to release, in release order.
    static void release(mvc::Facade& core, const QStringList& names);
};

}  // namespace room
