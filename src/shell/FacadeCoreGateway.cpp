/*
 * Carries out the shell's launch, release and life-cycle calls on the singleton facades of the
 * three cores. A Core value selects the facade, and a LifeEvent selects the method called on it.
 * Application releases the room runs before it launches anything, so a new run does not start
 * beside an old one. No state is kept here; which core is current is known to Application alone.
 */
#include "shell/FacadeCoreGateway.h"

#include "app/ApplicationFacade.h"
#include "aud/Aud_ApplicationFacade.h"
#include "pub/Pub_ApplicationFacade.h"

namespace shell {

void FacadeCoreGateway::invokeApp(ui::ViewNavigator* navigator) {
    ApplicationFacade::getInstance()->invoke(navigator);
}

// Application calls this on a web launch, after the room runs are released and before the query is
// read, so it happens even when the query starts no room.
void FacadeCoreGateway::closeAppProcess() {
    ApplicationFacade::getInstance()->closeProcess();
}

// A core that was never launched has nothing to release and is not created for it.
void FacadeCoreGateway::releaseRoomRuns() {
    // Goes through both roles, since a switch from one to the other leaves the old run under the
    // other name.
    for (const QString& name : {Pub_ApplicationFacade::NAME, Aud_ApplicationFacade::NAME}) {
        // existingInstance yields a general facade; the cast gives null for an absent one or
        // another type, and the loop moves on.
        if (auto* facade = dynamic_cast<room::RoomApplicationFacade*>(
                mvc::Facade::existingInstance(name))) {
            facade->releaseRun();
        }
    }
}

void FacadeCoreGateway::invokeRoom(Core core, const QVariantMap& params,
                                   ui::ViewNavigator* navigator) {
    // Core::App has no room facade, so passing it here does nothing.
    if (room::RoomApplicationFacade* facade = room(core)) {
        facade->invoke(params, navigator);
    }
}

// The cores read neither the event nor the navigator of these calls.
void FacadeCoreGateway::forward(Core core, LifeEvent event, ui::ViewNavigator*) {
    // The app core is handled first because its facade is not reached through room().
    if (core == Core::App) {
        forwardToApp(event);
    } else if (room::RoomApplicationFacade* facade = room(core)) {
        forwardToRoom(facade, event);
    }
}

// Returns null for Core::App, which callers must check before using the result.
room::RoomApplicationFacade* FacadeCoreGateway::room(Core core) {
    switch (core) {
        case Core::Pub:
            return Pub_ApplicationFacade::getInstance();
        case Core::Aud:
            return Aud_ApplicationFacade::getInstance();
        case Core::App:
            break;
    }
    return nullptr;
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when a LifeEvent is added.
void FacadeCoreGateway::forwardToApp(LifeEvent event) {
    ApplicationFacade* app = ApplicationFacade::getInstance();
    switch (event) {
        case LifeEvent::Activate:
            return app->activate();
        case LifeEvent::ActivateTimeOut:
            return app->activateTimeOut();
        case LifeEvent::Deactivate:
            return app->deactivate();
        case LifeEvent::DeactivateTimeOut:
            return app->deactivateTimeOut();
    }
}

// Works for either role, since both facades are used through their common RoomApplicationFacade
// type.
void FacadeCoreGateway::forwardToRoom(room::RoomApplicationFacade* facade, LifeEvent event) {
    switch (event) {
        case LifeEvent::Activate:
            return facade->activate();
        case LifeEvent::ActivateTimeOut:
            return facade->activateTimeOut();
        case LifeEvent::Deactivate:
            return facade->deactivate();
        case LifeEvent::DeactivateTimeOut:
            return facade->deactivateTimeOut();
    }
}

}  // namespace shell
