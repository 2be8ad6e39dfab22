/*
 * Removes a mediator through its core, passing itself as caller.
 */
#include "mvc/Mediator.h"

#include "mvc/Facade.h"

namespace mvc {

void Mediator::removeSelf() {
    if (Facade* f = facade()) {
        f->removeMediator(mediatorName_, this);
    }
}

}  // namespace mvc
